/*
 * Holds the button, file dialog and file saving helpers used by the snapshot sheets. Buttons are
 * created, relabelled and fixed in width through one labelling function, so icon and text change
 * together. The file chooser returns at once and delivers the path later through a callback, while
 * saving returns either nothing or a message ready to show.
 */
#include "views/snapshot/SheetSupport.hpp"

#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QLabel>
#include <QPointer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "core/base/RegularFile.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/ProminentButton.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"

namespace orvanescope {

void setSymbolButton(QPushButton* button, std::string_view symbol, const QString& text) {
    button->setText(literalText(text));
    // The icon's colour is read from the palette at this moment, so a later palette change needs
    // another call. An empty symbol clears any earlier icon.
    button->setIcon(symbol.empty() ? QIcon() : symbolIcon(symbol, 13, button->palette().color(QPalette::ButtonText)));
}

void fixSymbolButtonWidth(QPushButton* button, std::initializer_list<SymbolLabel> labels) {
    int width = 0;
    // Goes backwards so that the first label is set last and stays on the button. The font must
    // already be set, since the widths come from the size hint.
    for (auto it = std::rbegin(labels); it != std::rend(labels); ++it) {
        setSymbolButton(button, it->symbol, it->text);
        width = std::max(width, button->sizeHint().width());
    }
    button->setFixedWidth(width);
}

QPushButton* makeSymbolButton(std::string_view symbol, const QString& text, bool prominent, QWidget* parent) {
    auto* button = prominent ? new ProminentButton(parent) : new QPushButton(parent);
    // Inside a dialog, Qt makes push buttons auto-default, and Enter could then press them.
    button->setAutoDefault(false);
    button->setFont(systemFont(textStyle::callout));
    setSymbolButton(button, symbol, text);
    return button;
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
        // The callback is stored with the dialog's connection and goes away with it. Cancelling
        // emits no fileSelected, so nothing is called then.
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

std::optional<QString> saveTextFile(const QString& path, const std::string& text) {
    // Not QSaveFile: the one this system ships reports success after a flush that failed, with the old file gone.
    const auto failure = writeFileAtomically(std::filesystem::path(QFile::encodeName(path).toStdString()), text);
    if (!failure) return std::nullopt;
    // A very long name is cut in its middle, so that the reason after it is always read.
    std::u32string name = QFileInfo(path).fileName().toStdU32String();
    constexpr std::size_t longestName = 60;
    // Keeps 30 characters, the ellipsis and the last 29: a name of 80 continues from position 80 -
    // 29 = 51, giving 60. Working in UTF-32 keeps the cut from splitting a surrogate pair.
    if (name.size() > longestName) name = name.substr(0, 30) + U"\u2026" + name.substr(name.size() - (longestName - 31));
    // Both values go into one arg call, so a "%2" inside the file name is not taken for the second
    // placeholder.
    return QStringLiteral("Could not save \"%1\": %2").arg(QString::fromStdU32String(name), toQString(*failure));
}

}  // namespace orvanescope
