/*
 * Resolves picture names to vector sources and renders them at the requested pixel size into
 * transparent images, which a cost-bounded cache keeps. picture() calls Impl::find. find tries the
 * name as given, then, for a name ending in B or U, the name without that letter. exact tries, in
 * order: a pack-qualified name, the aliases, card codes in the built-in deck, the built-in file,
 * and then each added pack. Renderers are opened once per path and kept for the object's life,
 * failures included.
 */
#include "pictures.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "data/pack_files.h"
#include "engine/card.h"
#include "res/resource_paths.h"

namespace kirra {

namespace {

// The classic deck's element ids are "<rank>_<suit>"; these follow the order of kRanks and kSuits.
constexpr std::array<const char*, 6> kDeckRanks{"9", "jack", "queen", "king", "10", "1"};
constexpr std::array<const char*, 4> kDeckSuits{"heart", "diamond", "club", "spade"};

// Other spellings of our pictures' names.
struct Alias {
    const char* name;
    const char* picture;
};
constexpr Alias kAliases[] = {{"Ob06Sa", "Ob06Su"}};

// Kilobytes of rendered pictures kept: a few window sizes' worth of backgrounds and cards.
constexpr int kCacheKilobytes = 64 * 1024;

// Maps by position: the card's index in kRanks and kSuits picks the same index in kDeckRanks and
// kDeckSuits, so indices (1, 0) give "jack_heart".
QString deckElementId(CardCode card) {
    const auto rank = std::find(kRanks.begin(), kRanks.end(), card.rank()) - kRanks.begin();
    const auto suit = std::find(kSuits.begin(), kSuits.end(), card.suit()) - kSuits.begin();
    return QString::fromLatin1(kDeckRanks[rank]) + '_' + QString::fromLatin1(kDeckSuits[suit]);
}

// Tries every suit and rank against cardResourceCode; empty when no card has that code.
std::optional<CardCode> cardNamed(const QString& name) {
    for (Suit suit : kSuits) {
        for (Rank rank : kRanks) {
            const CardCode card(rank, suit);
            if (name == QLatin1String(cardResourceCode(card).c_str())) return card;
        }
    }
    return std::nullopt;
}

}  // namespace

struct Pictures::Impl {
    // A picture: a whole vector file, or one element of the card deck.
    struct Source {
        QSvgRenderer* renderer = nullptr;
        QString element;
    };

    std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;  // nullptr for a missing file
    QCache<QString, QImage> cache{kCacheKilobytes};
    QStringList packs;

    // Each path is opened at most once; a missing or unparsable file is stored as null, so later
    // lookups return null without touching the disk.
    QSvgRenderer* renderer(const QString& path) {
        auto it = renderers.find(path);
        if (it == renderers.end()) {
            std::unique_ptr<QSvgRenderer> loaded;
            if (QFile::exists(path)) {
                loaded = std::make_unique<QSvgRenderer>(path);
                if (!loaded->isValid()) loaded.reset();
            }
            it = renderers.emplace(path, std::move(loaded)).first;
        }
        return it->second.get();
    }

    // A slash after the first character confines the lookup to that pack; a slash at index 0 falls
    // through as an ordinary name.
    Source exact(QString name) {
        if (const qsizetype slash = name.indexOf('/'); slash > 0) return inPack(name.left(slash), name.mid(slash + 1));
        for (const Alias& alias : kAliases) {
            if (name == QLatin1String(alias.name)) name = QLatin1String(alias.picture);
        }
        if (const auto card = cardNamed(name)) return {renderer(cardDeckPath()), deckElementId(*card)};
        if (QSvgRenderer* own = renderer(picturePath(name))) return {own, {}};
        // Packs are searched in the order added, and the first one that holds the name wins.
        for (const QString& pack : packs) {
            if (const Source source = inPack(pack, name); source.renderer) return source;
        }
        return {};
    }

    // Only files the pack holds are opened, so a pack added later is not hidden by a miss.
    Source inPack(const QString& pack, const QString& name) {
        // The first four characters are taken as a card code and the rest as the deck's file stem;
        // the length test stops a bare card code from matching a ".svgz" with an empty stem.
        const auto card = cardNamed(name.left(4));
        const QString deck = packResource(pack, name.mid(4) + ".svgz");
        if (card && name.size() > 4 && QFile::exists(deck)) return {renderer(deck), deckElementId(*card)};
        const QString file = packResource(pack, name + ".svg");
        if (QFile::exists(file)) return {renderer(file), {}};
        return {};
    }

    // Large-set names end in "B" (or "U" for backs of narrow designs) after the small-set name.
    Source find(const QString& name) {
        const Source source = exact(name);
        // One trailing letter is dropped only when the full name found nothing, so "FonGB" falls
        // back to "FonG".
        if (source.renderer || !(name.endsWith('B') || name.endsWith('U'))) return source;
        return exact(name.chopped(1));
    }

    // Both branches fill the whole image, so the picture is stretched to the requested size
    // whatever its own proportions.
    static QImage render(const Source& source, QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (source.element.isEmpty()) {
            source.renderer->render(&painter);
        } else {
            source.renderer->render(&painter, source.element, QRectF(QPointF(0, 0), size));
        }
        return image;
    }
};

Pictures::Pictures() : impl_(std::make_unique<Impl>()) {}

Pictures::~Pictures() = default;

QImage Pictures::picture(const QString& name, QSize size, qreal ratio) {
    // 100x50 at ratio 1.5 gives 150x75 device pixels; an empty result returns a null image before
    // any lookup.
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (pixels.isEmpty()) return {};
    const QString key = name + '@' + QString::number(pixels.width()) + 'x' + QString::number(pixels.height()) + '/' +
                        QString::number(ratio);
    if (const QImage* cached = impl_->cache.object(key)) return *cached;
    const Impl::Source source = impl_->find(name);
    // Unknown names are not cached as images, so each request repeats the lookup, though the
    // renderer misses are remembered.
    if (!source.renderer) return {};
    QImage image = Impl::render(source, pixels);
    image.setDevicePixelRatio(ratio);
    // The cost is counted in kilobytes, the cache's capacity unit, and is at least 1: 150x75
    // ARGB32 is 45000 bytes, cost 43.
    impl_->cache.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

void Pictures::addPack(const QString& fileName) {
    if (!impl_->packs.contains(fileName)) impl_->packs.append(fileName);
}

bool Pictures::has(const QString& name) {
    const Impl::Source source = impl_->find(name);
    // A deck element counts only when the deck file defines that element id.
    return source.renderer && (source.element.isEmpty() || source.renderer->elementExists(source.element));
}

QSize Pictures::baseSize(const QString& name) {
    const Impl::Source source = impl_->find(name);
    if (!source.renderer) return {};
    if (source.element.isEmpty()) return source.renderer->defaultSize();
    return source.renderer->boundsOnElement(source.element).size().toSize();
}

QString packPicture(const QString& packFile, const QString& name) {
    return QFileInfo(packFile).completeBaseName() + '/' + name;
}

bool addPackHolding(Pictures& pictures, const QString& packFile, const QString& dataFolder,
                    const QStringList& names) {
    // Nothing is added when loading fails; a pack that loads but lacks a name stays added even
    // though false is returned.
    if (!loadPack(packFile, dataFolder)) return false;
    pictures.addPack(packFile);
    return std::all_of(names.begin(), names.end(), [&pictures](const QString& name) { return pictures.has(name); });
}

}  // namespace kirra
