#include "views/snapshot/WiFiSnapshotExportView.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextOption>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "views/common/FocusRing.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"

namespace orvanescope {

// The preview shows the content with marks that only the display needs (each value of the text
// report set off in its own direction). A selection copied from it (Ctrl+C, a drag) gives the
// content those characters stand for, without the marks.
class ReportPreview final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    void showContent(const QString& shown, const QString& content) {
        content_ = content;
        if (shown_ == shown) return;
        shown_ = shown;
        setPlainText(shown);
    }

protected:
    QMimeData* createMimeDataFromSelection() const override {
        const QTextCursor cursor = textCursor();
        const qsizetype from = contentOffset(cursor.selectionStart());
        auto* mime = new QMimeData;
        mime->setText(content_.mid(from, contentOffset(cursor.selectionEnd()) - from));
        return mime;
    }

private:
    // Where the shown text's `position` falls in the content: the shown text is the content with
    // marks put in, so every character that is not the content's next one is a mark.
    qsizetype contentOffset(qsizetype position) const {
        qsizetype offset = 0;
        for (qsizetype i = 0; i < std::min(position, shown_.size()) && offset < content_.size(); ++i) {
            if (shown_[i] == content_[offset]) ++offset;
        }
        return offset;
    }

    QString shown_;
    QString content_;
};

WiFiSnapshotExportView::WiFiSnapshotExportView(WiFiEnvironmentSnapshot snapshot, QWidget* parent)
    : QDialog(parent), snapshot_(std::move(snapshot)) {
    setWindowTitle(QStringLiteral("Export Snapshot"));
    ensureFocusRing();

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(16);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(makePlainLabel(QStringLiteral("Wi-Fi Spectrum & RF Snapshot"),
                                     systemFont(textStyle::title3, FontWeight::bold), {NamedColor::primary}, this));
    titles->addWidget(makePlainLabel(
        QStringLiteral("Timestamped capture of current wireless link, observed channels, and diagnostic issues."),
        systemFont(textStyle::caption), {NamedColor::secondary}, this));
    header->addLayout(titles);
    header->addStretch(1);
    auto* done = new QPushButton(literalText("Done"), this);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    header->addWidget(done);
    stack->addLayout(header);

    stack->addWidget(makeHorizontalDivider(this));

    auto* controls = new QHBoxLayout;
    controls->setSpacing(16);
    auto* formatRow = new QHBoxLayout;
    formatRow->setSpacing(6);
    formatRow->addWidget(
        makePlainLabel(QStringLiteral("Format"), systemFont(textStyle::callout), {NamedColor::primary}, this));
    QStringList formatTitles;
    for (ExportFormat format : allCases<ExportFormat>()) formatTitles << toQString(rawValue(format));
    formatPicker_ = new SegmentedPicker(formatTitles, this);
    formatPicker_->setFixedWidth(240);
    connect(formatPicker_, &SegmentedPicker::activated, this, [this](int index) {
        setExportFormat(allCases<ExportFormat>()[static_cast<std::size_t>(index)]);
    });
    formatRow->addWidget(formatPicker_);
    controls->addLayout(formatRow);

    redactToggle_ = new QCheckBox(literalText("Redact SSIDs & BSSIDs"), this);
    redactToggle_->setFont(systemFont(textStyle::callout));
    redactToggle_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    redactToggle_->setChecked(isRedacted_);
    connect(redactToggle_, &QCheckBox::toggled, this, &WiFiSnapshotExportView::setRedacted);
    controls->addWidget(redactToggle_);
    controls->addStretch(1);

    copyButton_ = makeSymbolButton("doc.on.doc", QStringLiteral("Copy to Clipboard"), false, this);
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    connect(copyButton_, &QPushButton::clicked, this, &WiFiSnapshotExportView::copyToClipboard);
    controls->addWidget(copyButton_);
    saveButton_ = makeSymbolButton("arrow.down.doc", QStringLiteral("Save File\u2026"), true, this);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    connect(saveButton_, &QPushButton::clicked, this, &WiFiSnapshotExportView::saveToFile);
    controls->addWidget(saveButton_);
    stack->addLayout(controls);
    saveFailureLabel_ = makePlainLabel(QString(), systemFont(textStyle::caption), {NamedColor::red}, this);
    saveFailureLabel_->setObjectName(QStringLiteral("saveFailure"));
    saveFailureLabel_->setWordWrap(true);
    saveFailureLabel_->setAlignment(Qt::AlignRight);
    saveFailureLabel_->hide();
    stack->addWidget(saveFailureLabel_);

    auto* previewPanel = new RoundedPanel(Tint{NamedColor::controlBackground}, 6, this);
    auto* previewLayout = new QVBoxLayout(previewPanel);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    preview_ = new ReportPreview(previewPanel);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setReadOnly(true);
    preview_->setFrameShape(QFrame::NoFrame);
    // As wide as the view: long finding lines wrap at its edge (only the display; the text is unchanged).
    preview_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    preview_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    preview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    preview_->setFont(systemFont(11, FontWeight::regular, true));
    preview_->document()->setDocumentMargin(12);
    // Every line reads left to right, column after column, whatever script a name in it is written in;
    // each value keeps its own direction inside its isolate (see snapshotExportPreview).
    QTextOption lines = preview_->document()->defaultTextOption();
    lines.setTextDirection(Qt::LeftToRight);
    preview_->document()->setDefaultTextOption(lines);
    preview_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette previewPalette = preview_->palette();
    previewPalette.setColor(QPalette::Base, qColor(NamedColor::controlBackground, previewPalette));
    preview_->setPalette(previewPalette);
    previewLayout->addWidget(preview_);
    stack->addWidget(previewPanel, 1);

    fixSymbolButtonWidth(copyButton_, {{"doc.on.doc", QStringLiteral("Copy to Clipboard")},
                                       {"checkmark", QStringLiteral("Copied!")}});
    render();
    // 720 × 520, or wider when the row of controls needs more at their natural widths.
    setFixedSize(std::max(720, stack->minimumSize().width()), 520);
}

SnapshotEncodeResult WiFiSnapshotExportView::exportContent() const {
    return snapshotExportContent(snapshot_, isRedacted_, exportFormat_);
}

void WiFiSnapshotExportView::setRedacted(bool redacted) {
    if (isRedacted_ == redacted) return;
    isRedacted_ = redacted;
    render();
}

void WiFiSnapshotExportView::setExportFormat(ExportFormat format) {
    if (exportFormat_ == format) return;
    exportFormat_ = format;
    render();
}

void WiFiSnapshotExportView::copyToClipboard() {
    const SnapshotEncodeResult content = exportContent();
    if (!content.ok()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(toQString(*content.text));
    copied_ = true;
    render();
    // Every press schedules its own reset; the first one due ends the confirmation.
    QTimer::singleShot(copyConfirmationMs_, this, [this] {
        copied_ = false;
        render();
    });
}

void WiFiSnapshotExportView::saveToFile() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::save;
    choice.proposedName = toQString(snapshotExportFileName(exportFormat_, Clock::now()));
    choice.modal = false;
    QPointer<WiFiSnapshotExportView> self(this);
    chooser_(this, choice, [self](const QString& path) {
        if (!self) return;
        // Nothing to write when the content cannot be encoded: the preview says why.
        const SnapshotEncodeResult content = self->exportContent();
        if (!content.ok()) return;
        // The sheet stays as it is, Save included, so the user can choose another place and try again.
        self->saveFailure_ = saveTextFile(path, *content.text);
        self->render();
    });
}

QString WiFiSnapshotExportView::previewText() const { return preview_->toPlainText(); }

QString WiFiSnapshotExportView::copyButtonText() const { return copyButton_->text(); }

void WiFiSnapshotExportView::render() {
    formatPicker_->setCurrentIndex(exportFormat_ == ExportFormat::json ? 1 : 0);
    redactToggle_->setChecked(isRedacted_);
    if (copied_) {
        setSymbolButton(copyButton_, "checkmark", QStringLiteral("Copied!"));
    } else {
        setSymbolButton(copyButton_, "doc.on.doc", QStringLiteral("Copy to Clipboard"));
    }
    saveFailureLabel_->setText(saveFailure_.value_or(QString()));
    saveFailureLabel_->setVisible(saveFailure_.has_value());
    const SnapshotEncodeResult content = exportContent();
    copyButton_->setEnabled(content.ok());
    saveButton_->setEnabled(content.ok());
    QPalette previewPalette = preview_->palette();
    previewPalette.setColor(QPalette::Text,
                            content.ok() ? palette().color(QPalette::Text) : qColor(NamedColor::red, previewPalette));
    preview_->setPalette(previewPalette);
    const QString text = toQString(content.ok() ? *content.text : content.error);
    // The file text and the error are shown as they stand: only the text report is laid out anew for the
    // display, so a large snapshot is not encoded twice.
    preview_->showContent(exportFormat_ == ExportFormat::text
                              ? toQString(snapshotExportPreview(snapshot_, isRedacted_, exportFormat_, DateFormatter()))
                              : text,
                          text);
}

}  // namespace orvanescope
