#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QLabel;

namespace orvanescope {

// "Version 0.1.0 (Build 1)", with "0.0.1" and "1" for missing values.
std::string aboutVersionLine(const std::optional<std::string>& version, const std::optional<std::string>& build);

// The About sheet: icon, name, version line, description, maker link, Done.
class AboutOrvanescopeView : public QDialog {
    Q_OBJECT
public:
    explicit AboutOrvanescopeView(QWidget* parent = nullptr);

    QString versionLine() const;
    static QString makerURL();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshVersion();

    QLabel* versionLabel_ = nullptr;
};

}  // namespace orvanescope
