#pragma once

#include <QString>
#include <QTemporaryDir>

namespace corvane::test {

// A program folder of its own for one test: the four database files as they
// ship, images/, and CORVANE_HOME pointing at it until the fixture goes. The
// users' data folder (XDG_DATA_HOME, where their browser profiles and the
// program's desktop entry live) and their configuration folder
// (XDG_CONFIG_HOME, with the list of their default programs) are ones of its
// own too.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString dataHome() const { return data_.path(); }
    QString configHome() const { return config_.path(); }
    void remove(const QString& name) const;

private:
    QTemporaryDir dir_;
    QTemporaryDir data_;
    QTemporaryDir config_;
    QByteArray previousHome_;
    bool hadHome_;
    QByteArray previousData_;
    bool hadData_;
    QByteArray previousConfig_;
    bool hadConfig_;
};

} // namespace corvane::test
