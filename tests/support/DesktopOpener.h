#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace corvane::test {

// Stands in for the desktop's opener of addresses (QDesktopServices'
// handler of a scheme): every address handed to it is written down.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace corvane::test
