#pragma once
// The export sheet: previews one snapshot as the text report or the snapshot
// file, masked or not, and copies or saves exactly what it previews.

#include <QDialog>

#include <optional>
#include <string>

#include "core/snapshot/SnapshotExport.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"
#include "views/snapshot/SheetSupport.hpp"

class QCheckBox;
class QLabel;
class QPushButton;

namespace orvanescope {

class ReportPreview;

class WiFiSnapshotExportView : public QDialog {
    Q_OBJECT
public:
    using ExportFormat = SnapshotExportFormat;

    explicit WiFiSnapshotExportView(WiFiEnvironmentSnapshot snapshot, QWidget* parent = nullptr);

    // Rendered anew from the state of the moment on every use. A snapshot file
    // text that cannot be written is shown as its error in the preview, and is
    // neither copied nor saved: the clipboard and any existing file keep what they hold.
    SnapshotEncodeResult exportContent() const;
    void copyToClipboard();
    // Proposes a name and returns at once; the content is rendered when the
    // user confirms a path, from the sheet's state at that moment. A save that
    // fails says why under the buttons and leaves any existing file as it was.
    void saveToFile();

    bool isRedacted() const { return isRedacted_; }
    void setRedacted(bool redacted);
    ExportFormat exportFormat() const { return exportFormat_; }
    void setExportFormat(ExportFormat format);
    bool copied() const { return copied_; }

    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    // How long the copy confirmation stays, 2 s unless a test shortens it.
    void setCopyConfirmationMilliseconds(int ms) { copyConfirmationMs_ = ms; }

    QString previewText() const;
    QString copyButtonText() const;

private:
    void render();

    const WiFiEnvironmentSnapshot snapshot_;
    bool isRedacted_ = true;
    ExportFormat exportFormat_ = ExportFormat::text;
    bool copied_ = false;
    // Why the last save failed, shown under the buttons until a save succeeds.
    std::optional<QString> saveFailure_;
    int copyConfirmationMs_ = 2000;
    FileChooser chooser_ = dialogFileChooser();

    SegmentedPicker* formatPicker_ = nullptr;
    QCheckBox* redactToggle_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QLabel* saveFailureLabel_ = nullptr;
    ReportPreview* preview_ = nullptr;
};

}  // namespace orvanescope
