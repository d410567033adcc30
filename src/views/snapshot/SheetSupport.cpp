#include "views/snapshot/SheetSupport.hpp"

#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QLabel>
#include <QPointer>
#include <QSaveFile>

#include <algorithm>
#include <iterator>

#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/ProminentButton.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"

namespace orvanescope {

void setSymbolButton(QPushButton* button, std::string_view symbol, const QString& text) {
    button->setText(literalText(text));
    button->setIcon(symbol.empty() ? QIcon() : symbolIcon(symbol, 13, button->palette().color(QPalette::ButtonText)));
}

void fixSymbolButtonWidth(QPushButton* button, std::initializer_list<SymbolLabel> labels) {
    int width = 0;
    for (auto it = std::rbegin(labels); it != std::rend(labels); ++it) {
        setSymbolButton(button, it->symbol, it->text);
        width = std::max(width, button->sizeHint().width());
    }
    button->setFixedWidth(width);
}

QPushButton* makeSymbolButton(std::string_view symbol, const QString& text, bool prominent, QWidget* parent) {
    auto* button = prominent ? new ProminentButton(parent) : new QPushButton(parent);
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
