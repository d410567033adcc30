#pragma once

#include <QDialog>

#include "core/base/BundleInfo.hpp"

class QLabel;

namespace orvanescope {

// The About sheet: icon, name, version line, description, maker link, Done.
class AboutOrvanescopeView : public QDialog {
    Q_OBJECT
public:
    explicit AboutOrvanescopeView(QWidget* parent = nullptr, BundleInfo info = BundleInfo::current());

    QString versionLine() const;
    static QString makerURL();

private:
    QLabel* versionLabel_ = nullptr;
};

}  // namespace orvanescope
