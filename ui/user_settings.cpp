/*
 * Keeps the user's settings in an INI file through QSettings, read once on construction and
 * written whole, with a sync, on each change. A file that cannot be read marks the object
 * unreadable: reads then give nothing, and the first write removes the file before writing anew.
 * Failures to read or write become messages, each kind kept only the first time, which the caller
 * collects with takeTroubles.
 */
#include "user_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace qlb {

namespace {

// Why the file cannot be read or written, as the system says it, or how it is damaged.
QString failure(const QString& path, QSettings::Status status, QIODevice::OpenMode mode) {
    // Checked first: the file opened, but its contents did not parse, so the checks below would
    // find nothing to report.
    if (status == QSettings::FormatError) {
        return QStringLiteral("it is damaged");
    }
    if (QFileInfo(path).isDir()) {
        return QStringLiteral("it is a folder");
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (mode != QIODevice::ReadOnly && !QDir().mkpath(folder)) {
        return QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
    }
    QFile file(path);
    // The open is tried in the same mode as the failed access to get the system's own reason; if
    // it opens now, only a general phrase is left.
    return file.open(mode) ? QStringLiteral("the system refused it") : file.errorString();
}

}  // namespace

QString UserSettings::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quandrel-level-builder/settings.conf");
}

UserSettings::UserSettings(QString path) : path_(std::move(path)) {
    read();
}

void UserSettings::read() {
    // QSettings reads the file here, and a missing file is not an error, so a first start gives
    // NoError and no trouble.
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    if (settings_->status() == QSettings::NoError) {
        return;
    }
    unreadable_ = true;
    troubleOnce(Trouble::Reading,
                QStringLiteral("The settings file %1 could not be read: %2. The editor starts "
                               "with its own settings and writes the file anew when a setting "
                               "changes.")
                    .arg(QDir::toNativeSeparators(path_),
                         failure(path_, settings_->status(), QIODevice::ReadOnly)));
}

std::optional<int> UserSettings::integer(const QString& key) const {
    if (unreadable_) {
        return std::nullopt;
    }
    bool isNumber = false;
    const int value = settings_->value(key).toInt(&isNumber);
    return isNumber ? std::optional<int>(value) : std::nullopt;
}

void UserSettings::setInteger(const QString& key, int value) {
    write(key, value);
}

std::optional<QString> UserSettings::text(const QString& key) const {
    // Unlike integer, any set value counts, a number included, given as its text.
    const QVariant value = unreadable_ ? QVariant() : settings_->value(key);
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

void UserSettings::setText(const QString& key, const QString& value) {
    write(key, value);
}

void UserSettings::write(const QString& key, const QVariant& value) {
    // What could be read of a damaged file must not be written back with the change.
    if (unreadable_ && QFileInfo(path_).isFile()) {
        QFile::remove(path_);
    }
    // A failure stays in the settings' status: a fresh start tells whether this write works.
    if (settings_->status() != QSettings::NoError) {
        settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    }
    settings_->setValue(key, value);
    settings_->sync();
    if (settings_->status() == QSettings::NoError) {
        // The write has replaced any damaged file, so reads go to the file again.
        unreadable_ = false;
        return;
    }
    troubleOnce(Trouble::Writing,
                QStringLiteral("The settings could not be saved to %1: %2. They hold until the "
                               "editor closes.")
                    .arg(QDir::toNativeSeparators(path_),
                         failure(path_, settings_->status(), QIODevice::Append)));
}

void UserSettings::troubleOnce(Trouble kind, const QString& text) {
    // One flag for each kind, set for good: later failures of that kind add nothing, even after
    // takeTroubles has emptied the list.
    bool& troubled = kind == Trouble::Reading ? readingTroubled_ : writingTroubled_;
    if (!troubled) {
        troubled = true;
        troubles_.append(text);
    }
}

QStringList UserSettings::takeTroubles() {
    return std::exchange(troubles_, {});
}

}  // namespace qlb
