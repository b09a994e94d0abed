#include "paint/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QTranslator>
#include <QUrl>
#include <memory>

namespace zirvan::ui {

namespace {

// The store: an ini file, so that tests can point it at a folder of their own with
// QSettings::setPath.
std::unique_ptr<QSettings> OpenStore() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("ZirvanDate"), QStringLiteral("Locales"));
}

// The key: the executable's full path. Slashes separate groups in a settings key, so the path
// is written percent-encoded.
QString ExecutableKey() {
    return QString::fromLatin1(QUrl::toPercentEncoding(QCoreApplication::applicationFilePath()));
}

QTranslator*& Hebrew() {
    static QTranslator* translator = nullptr;
    return translator;
}

}  // namespace

QString StoredLanguage() {
    auto store = OpenStore();
    return store->value(ExecutableKey()).toString();
}

bool StoreLanguage(const QString& value) {
    {
        // Read without creating: only an existing store has a value to delete.
        auto store = OpenStore();
        if (QFileInfo::exists(store->fileName())) {
            store->remove(ExecutableKey());
            store->sync();
            if (store->status() != QSettings::NoError) {
                return false;
            }
        }
    }
    auto store = OpenStore();
    store->setValue(ExecutableKey(), value);
    store->sync();
    return store->status() == QSettings::NoError && store->isWritable();
}

bool InstallLanguage(const QString& value) {
    RemoveLanguage();
    if (value != QLatin1String(kHebrewValue)) {
        return false;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/zirvandate_he.qm"))) {
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    Hebrew() = translator.release();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    return true;
}

void RemoveLanguage() {
    if (Hebrew() != nullptr) {
        QCoreApplication::removeTranslator(Hebrew());
        delete Hebrew();
        Hebrew() = nullptr;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

bool HebrewInForce() {
    return Hebrew() != nullptr;
}

}  // namespace zirvan::ui
