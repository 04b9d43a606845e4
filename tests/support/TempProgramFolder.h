#pragma once

#include <QString>
#include <QTemporaryDir>

namespace corvane::test {

// A program folder of its own for one test: the four database files as they
// ship, images/, and CORVANE_HOME pointing at it until the fixture goes.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void remove(const QString& name) const;

private:
    QTemporaryDir dir_;
    QByteArray previousHome_;
    bool hadHome_;
};

} // namespace corvane::test
