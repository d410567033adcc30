#include "views/snapshot/SheetSupport.hpp"

#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QLabel>
#include <QPointer>
#include <QSaveFile>

#include <algorithm>

#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/Symbols.hpp"

namespace orvanescope {

void setTextColor(QWidget* widget, Tint color) {
    QPalette palette = widget->palette();
    const QColor qc = qColor(color, palette);
    palette.setColor(QPalette::WindowText, qc);
    palette.setColor(QPalette::Text, qc);
    widget->setPalette(palette);
}

QLabel* makeSheetLabel(const QString& text, const QFont& font, Tint color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

void setSymbolButton(QPushButton* button, std::string_view symbol, const QString& text) {
    button->setText(text);
    button->setIcon(symbol.empty() ? QIcon() : symbolIcon(symbol, 13, button->palette().color(QPalette::ButtonText)));
}

QPushButton* makeSymbolButton(std::string_view symbol, const QString& text, bool prominent, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    button->setFont(systemFont(textStyle::callout));
    if (prominent) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, qColor(NamedColor::accent, palette));
        palette.setColor(QPalette::ButtonText, palette.color(QPalette::HighlightedText));
        button->setPalette(palette);
    }
    setSymbolButton(button, symbol, text);
    return button;
}

namespace {
constexpr double segmentFontSize = 11;
constexpr double segmentCornerRadius = 5;
constexpr int segmentHeight = 22;
constexpr int segmentPadding = 10;
}  // namespace

SegmentedPicker::SegmentedPicker(const QStringList& titles, QWidget* parent) : QWidget(parent), titles_(titles) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFont(systemFont(segmentFontSize));
}

void SegmentedPicker::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == current_) return;
    current_ = index;
    update();
    emit currentIndexChanged(index);
}

QRectF SegmentedPicker::segmentRect(int index) const {
    const double width = count() > 0 ? static_cast<double>(this->width()) / count() : 0;
    return {index * width, 0, width, static_cast<double>(height())};
}

QSize SegmentedPicker::sizeHint() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& title : titles_) widest = std::max(widest, metrics.horizontalAdvance(title));
    return {count() * (widest + 2 * segmentPadding), segmentHeight};
}

QSize SegmentedPicker::minimumSizeHint() const { return {count() * 2 * segmentPadding, segmentHeight}; }

void SegmentedPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(pal.color(QPalette::Mid), 1));
    painter.setBrush(pal.color(QPalette::Button));
    painter.drawRoundedRect(frame, segmentCornerRadius, segmentCornerRadius);
    const QFontMetricsF metrics(font());
    for (int i = 0; i < count(); ++i) {
        const QRectF box = segmentRect(i);
        if (i == current_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(qColor(NamedColor::accent, pal));
            painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), segmentCornerRadius - 1,
                                    segmentCornerRadius - 1);
        } else if (i > 0 && i - 1 != current_) {
            painter.setPen(QPen(pal.color(QPalette::Mid), 1));
            painter.drawLine(QPointF(box.left(), box.top() + 5), QPointF(box.left(), box.bottom() - 5));
        }
        painter.setPen(i == current_ ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::ButtonText));
        const QString shown = metrics.elidedText(titles_[i], Qt::ElideRight, std::max(0.0, box.width() - 8));
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, shown);
    }
    if (hasFocus()) {
        painter.setPen(QPen(qColor(Tint{NamedColor::accent, 0.5}, pal), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, segmentCornerRadius, segmentCornerRadius);
    }
}

void SegmentedPicker::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    for (int i = 0; i < count(); ++i) {
        if (segmentRect(i).contains(event->position())) setCurrentIndex(i);
    }
}

void SegmentedPicker::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left) return setCurrentIndex(current_ - 1);
    if (event->key() == Qt::Key_Right) return setCurrentIndex(current_ + 1);
    QWidget::keyPressEvent(event);
}

FileChooser dialogFileChooser() {
    return [](QWidget* parent, const FileChoice& choice, std::function<void(const QString&)> chosen) {
        auto* dialog = new QFileDialog(parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        if (!choice.title.isEmpty()) dialog->setWindowTitle(choice.title);
        if (!choice.nameFilters.isEmpty()) dialog->setNameFilters(choice.nameFilters);
        if (choice.mode == FileChoice::Mode::save) {
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setFileMode(QFileDialog::AnyFile);
            dialog->selectFile(choice.proposedName);
        } else {
            dialog->setAcceptMode(QFileDialog::AcceptOpen);
            dialog->setFileMode(QFileDialog::ExistingFile);
        }
        if (!choice.acceptLabel.isEmpty()) dialog->setLabelText(QFileDialog::Accept, choice.acceptLabel);
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen = std::move(chosen)](const QString& path) {
            if (!path.isEmpty()) chosen(path);
        });
        if (choice.modal) {
            // open(), not exec(): a nested event loop would hold back the main window's work until it returned.
            dialog->setWindowModality(Qt::WindowModal);
            dialog->open();
        } else {
            dialog->setWindowModality(Qt::NonModal);
            dialog->show();
        }
    };
}

bool writeTextAtomically(const QString& path, const std::string& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace orvanescope
