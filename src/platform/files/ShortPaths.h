#pragma once

#include <QHash>
#include <QString>

namespace corvane::platform {

// Short stand-in paths for files, so that a file's name never makes a
// multimedia command too long: an open command holds at most 255
// characters, and a library path may be far longer than that.
class ShortPaths {
public:
    virtual ~ShortPaths() = default;
    // A short path that opens the same file. A path that names no file (a
    // missing one, a folder), or one that cannot be given a stand-in,
    // comes back as it is.
    virtual QString shortPathFor(const QString& longPath) = 0;
    // The file a stand-in made by shortPathFor stands for; any other path
    // as it is.
    virtual QString longPathFor(const QString& path) = 0;
};

// Stand-ins are symbolic links in a folder of this process, made on first
// use inside the user's runtime folder (XDG_RUNTIME_DIR, else the temporary
// folder) and readable by the user only. A link is named by a short hash of
// the file's absolute path and keeps the file's extension, which some
// formats are recognised by; it is made once per file and, with the
// folder, removed when this object goes (at the end of the program). Used
// from the GUI thread only.
class LinkShortPaths : public ShortPaths {
public:
    LinkShortPaths() = default;
    ~LinkShortPaths() override;
    LinkShortPaths(const LinkShortPaths&) = delete;
    LinkShortPaths& operator=(const LinkShortPaths&) = delete;

    QString shortPathFor(const QString& longPath) override;
    QString longPathFor(const QString& path) override;

    // The folder of the links; empty until the first link is made.
    QString folder() const { return folder_; }

private:
    bool makeFolder();
    QString freeName(const QString& absolute) const;

    QString folder_;
    QHash<QString, QString> byLong_;  // absolute path -> stand-in
    QHash<QString, QString> byShort_; // stand-in -> absolute path
};

// The service in use: LinkShortPaths unless a test put another in place.
ShortPaths& shortPaths();
void setShortPaths(ShortPaths* replacement); // nullptr: back to the real one

QString shortPathFor(const QString& longPath);
QString longPathFor(const QString& path);

} // namespace corvane::platform
