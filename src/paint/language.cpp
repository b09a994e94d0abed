#include "paint/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <QUrl>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "calendar/message_table.h"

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

// Qt's own Hebrew texts, when the system has them.
QTranslator*& QtHebrew() {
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

QString LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    std::string_view name;
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    for (const std::string_view hebrew : {"he", "iw"}) {
        if (name.substr(0, 2) == hebrew &&
            (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@')) {
            return QString::fromLatin1(kHebrewValue);
        }
    }
    return QString::fromLatin1(kEnglishValue);
}

QString StartingLanguage() {
    const QString stored = StoredLanguage();
    if (!stored.isEmpty()) {
        return stored;
    }
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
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
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qt_he"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        QtHebrew() = qt.release();
    }
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    return true;
}

void RemoveLanguage() {
    if (QtHebrew() != nullptr) {
        QCoreApplication::removeTranslator(QtHebrew());
        delete QtHebrew();
        QtHebrew() = nullptr;
    }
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

NameLanguage InterfaceLanguage() {
    return HebrewInForce() ? NameLanguage::Hebrew : NameLanguage::English;
}

std::vector<std::string> LanguageMessages() {
    std::vector<std::string> messages;
    messages.reserve(BuiltInMessages().size());
    for (const std::string& text : BuiltInMessages()) {
        messages.push_back(QCoreApplication::translate("RCCombo", text.c_str()).toStdString());
    }
    return messages;
}

}  // namespace zirvan::ui
