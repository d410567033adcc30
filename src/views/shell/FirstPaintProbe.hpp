#pragma once
// A hook for screenshots and start-up timing: with ORVANESCOPE_SCREENSHOT set
// to a file path, the application saves the first main window as a PNG image
// once it has been painted, prints how long after the process started that
// first paint came, and quits.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace orvanescope {

class FirstPaintProbe : public QObject {
    Q_OBJECT
public:
    // Null unless the environment asks for a screenshot.
    static FirstPaintProbe* fromEnvironment(QObject* parent);

    FirstPaintProbe(QString path, QObject* parent);
    void watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void capture();

    QString path_;
    QPointer<QWidget> window_;
    bool painted_ = false;
};

// Milliseconds since this process was started, by the kernel's clock.
double millisecondsSinceProcessStart();

}  // namespace orvanescope
