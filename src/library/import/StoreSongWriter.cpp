// The import's song writer over the library's store: the lookup by path is
// the store's index, new songs join the store's rows as they are written.
#include "data/DataError.h"
#include "library/store/LibraryStore.h"
#include "library/import/SongWriter.h"

namespace corvane::library {

namespace {

class StoreSongWriter : public SongWriter {
public:
    explicit StoreSongWriter(std::function<LibraryStore&()> store) : store_(std::move(store)) {}

    bool AlreadyInLibrary(const QString& path) override
    {
        LibraryStore* store = nullptr;
        try {
            store = &store_();
            store->refresh();
            if (!store->songByPath(path))
                return false;
        } catch (const std::exception&) {
            return false;
        }
        try {
            store->AddPlayCount(path);
        } catch (const std::exception&) {
        }
        return true;
    }

    qint64 addSong(const QString& path, const QString& artist, const QString& title) override
    {
        return store_().AddSong(path, artist, title);
    }

    void beginImport() override { store_().beginBatch(); }
    void commitImport() override { store_().commitBatch(); }

private:
    std::function<LibraryStore&()> store_;
};

} // namespace

std::shared_ptr<SongWriter> songWriterOver(std::function<LibraryStore&()> store)
{
    return std::make_shared<StoreSongWriter>(std::move(store));
}

std::shared_ptr<SongWriter> openSongWriter(const QString& mediaFile)
{
    // A store of its own, opened at the first write.
    auto own = std::make_shared<std::unique_ptr<LibraryStore>>();
    return songWriterOver([own, mediaFile]() -> LibraryStore& {
        if (!*own)
            *own = std::make_unique<LibraryStore>(mediaFile);
        return **own;
    });
}

} // namespace corvane::library
