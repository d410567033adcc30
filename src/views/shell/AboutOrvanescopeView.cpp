/*
 * Builds the About dialog as one fixed column of widgets and keeps its version line current. The
 * constructor creates every widget with a parent, so Qt deletes them with the dialog, and keeps a
 * pointer only to the version label. refreshVersion() fills that label at the end of construction
 * and again from showEvent(), so versionLine() has text even before the dialog is shown.
 */
#include "views/shell/AboutOrvanescopeView.hpp"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "views/common/AppVersion.hpp"
#include "views/common/FocusRing.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PlainLabel.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"

#ifndef ORVANESCOPE_MAKER_URL
// Used only when the build defines no address. A replacement must also be a string literal,
// because makerURL() passes it to QStringLiteral.
#define ORVANESCOPE_MAKER_URL "https://orvanescope.example.org/"
#endif

namespace orvanescope {

// Each part falls back on its own: "0.1.0" with no build gives "Version 0.1.0 (Build 1)". Only an
// absent value is replaced; a present but empty string is kept.
std::string aboutVersionLine(const std::optional<std::string>& version, const std::optional<std::string>& build) {
    return "Version " + version.value_or("0.0.1") + " (Build " + build.value_or("1") + ")";
}

QString AboutOrvanescopeView::makerURL() { return QStringLiteral(ORVANESCOPE_MAKER_URL); }

AboutOrvanescopeView::AboutOrvanescopeView(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Orvanescope"));
    ensureFocusRing();
    setFixedSize(380, 320);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(24, 24, 24, 24);

    auto* icon = new QLabel(this);
    icon->setAlignment(Qt::AlignCenter);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    const QIcon appIcon = QApplication::windowIcon();
    // With no window icon set on the application, a tinted symbol takes its place, so the label is
    // not left blank.
    if (!appIcon.isNull()) {
        icon->setPixmap(appIcon.pixmap(80, 80));
    } else {
        icon->setPixmap(symbolIcon("wifi", 52, qColor(NamedColor::orange)).pixmap(64, 64));
    }
    layout->addWidget(icon);

    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    auto* name = new QLabel(QStringLiteral("Orvanescope"), this);
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    name->setFont(systemFont(17, FontWeight::bold));
    titleBlock->addWidget(name);
    versionLabel_ = new QLabel(this);
    // Plain text is set because QLabel would otherwise guess the format and could read markup in a
    // version string.
    versionLabel_->setTextFormat(Qt::PlainText);
    versionLabel_->setAlignment(Qt::AlignCenter);
    versionLabel_->setFont(systemFont(10, FontWeight::regular, true));
    setTextTint(versionLabel_, {NamedColor::secondary});
    titleBlock->addWidget(versionLabel_);
    layout->addLayout(titleBlock);

    auto* description = new QLabel(
        QStringLiteral("Wireless RF spectrum analyzer and 802.11 network investigation instrument."), this);
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    description->setFont(systemFont(12));
    setTextTint(description, {NamedColor::secondary});
    description->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(description);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);
    // The stretch takes the spare height of the fixed-size dialog and so holds the link and button
    // at the bottom.
    layout->addStretch(1);

    // The link text and address are the build's own, not outside input.
    auto* maker = new QLabel(this);
    maker->setObjectName(QStringLiteral("makerLink"));
    maker->setTextFormat(Qt::RichText);
    // Escaping keeps a quote or ampersand in the address from breaking the href. Both values go
    // through one arg() call, so a "%20" in the address is not taken for a place marker, as a
    // second chained call would take it.
    maker->setText(QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none;\">Tarnwell Software</a>")
                       .arg(makerURL().toHtmlEscaped(), qColor(NamedColor::orange).name()));
    maker->setOpenExternalLinks(true);
    // Tab reaches the link and Return opens it, as a click does.
    maker->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    maker->setAlignment(Qt::AlignCenter);
    maker->setFont(systemFont(10));
    layout->addWidget(maker);

    auto* done = new QPushButton(literalText("Done"), this);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(true);
    // ContentView opens this dialog with WA_DeleteOnClose, so accepting it also deletes it, and
    // the next About command builds a new one.
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    // The sheet opens on "Done", as the other sheets do, though the link comes first in the Tab order.
    done->setFocus(Qt::OtherFocusReason);
    auto* doneRow = new QHBoxLayout;
    doneRow->setContentsMargins(0, 4, 0, 0);
    doneRow->addStretch(1);
    doneRow->addWidget(done);
    doneRow->addStretch(1);
    layout->addLayout(doneRow);

    refreshVersion();
}

// Writes through versionLabel_, so it may run only once the constructor has made the label.
void AboutOrvanescopeView::refreshVersion() {
    const auto version = applicationShortVersion();
    const auto build = applicationBuildVersion();
    versionLabel_->setText(QString::fromStdString(aboutVersionLine(version, build)));
}

void AboutOrvanescopeView::showEvent(QShowEvent* event) {
    refreshVersion();
    QDialog::showEvent(event);
}

QString AboutOrvanescopeView::versionLine() const { return versionLabel_->text(); }

}  // namespace orvanescope
