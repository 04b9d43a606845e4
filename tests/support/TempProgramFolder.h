#pragma once

#include <QString>
#include <QTemporaryDir>

namespace corvane::test {

// A program folder of its own for one test: the four database files as they
// ship, images/, and CORVANE_HOME pointing at it until the fixture goes. The
// users' data folder (XDG_DATA_HOME, where their browser profiles live) is
// one of its own too.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void remove(const QString& name) const;

private:
    QTemporaryDir dir_;
    QTemporaryDir data_;
    QByteArray previousHome_;
    bool hadHome_;
    QByteArray previousData_;
    bool hadData_;
};

} // namespace corvane::test
