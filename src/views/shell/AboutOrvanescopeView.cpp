#include "views/shell/AboutOrvanescopeView.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "views/common/Typography.hpp"

#ifndef ORVANESCOPE_MAKER_URL
#define ORVANESCOPE_MAKER_URL "https://orvanescope.example.org/"
#endif

namespace orvanescope {

QString AboutOrvanescopeView::makerURL() { return QStringLiteral(ORVANESCOPE_MAKER_URL); }

AboutOrvanescopeView::AboutOrvanescopeView(QWidget* parent, BundleInfo info) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Orvanescope"));
    setFixedSize(380, 320);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(24, 24, 24, 24);

    auto* icon = new QLabel(this);
    icon->setAlignment(Qt::AlignCenter);
    const QIcon appIcon = QApplication::windowIcon();
    if (!appIcon.isNull()) {
        icon->setPixmap(appIcon.pixmap(80, 80));
    } else {
        icon->setText(QStringLiteral("wifi"));
        icon->setFont(typography::iconFont(52));
        icon->setStyleSheet(QStringLiteral("color: #FF9500;"));
    }
    layout->addWidget(icon);

    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    auto* name = new QLabel(QStringLiteral("Orvanescope"), this);
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    name->setFont(typography::font(typography::Style::title2, QFont::Bold));
    titleBlock->addWidget(name);
    versionLabel_ = new QLabel(QString::fromStdString(aboutVersionLine(info)), this);
    versionLabel_->setTextFormat(Qt::PlainText);
    versionLabel_->setAlignment(Qt::AlignCenter);
    versionLabel_->setFont(typography::monospaced(typography::Style::caption));
    versionLabel_->setForegroundRole(QPalette::PlaceholderText);
    titleBlock->addWidget(versionLabel_);
    layout->addLayout(titleBlock);

    auto* description = new QLabel(
        QStringLiteral("Wireless RF spectrum analyzer and 802.11 network investigation instrument."), this);
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    description->setFont(typography::font(typography::Style::callout));
    description->setForegroundRole(QPalette::PlaceholderText);
    description->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(description);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);
    layout->addStretch(1);

    // The link text is ours, not outside input, so rich text is safe here.
    auto* maker = new QLabel(this);
    maker->setTextFormat(Qt::RichText);
    maker->setText(QStringLiteral("<a href=\"%1\" style=\"color:#FF9500; text-decoration:none;\">Tarnwell Software</a>")
                       .arg(makerURL().toHtmlEscaped()));
    maker->setOpenExternalLinks(true);
    maker->setAlignment(Qt::AlignCenter);
    maker->setFont(typography::font(typography::Style::caption));
    layout->addWidget(maker);

    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setDefault(true);
    done->setAutoDefault(true);
    done->setObjectName(QStringLiteral("doneButton"));
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    auto* doneRow = new QHBoxLayout;
    doneRow->setContentsMargins(0, 4, 0, 0);
    doneRow->addStretch(1);
    doneRow->addWidget(done);
    doneRow->addStretch(1);
    layout->addLayout(doneRow);
}

QString AboutOrvanescopeView::versionLine() const { return versionLabel_->text(); }

}  // namespace orvanescope
