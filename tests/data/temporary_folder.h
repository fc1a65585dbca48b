#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace kirra {

// A fresh folder for one test, with byte-level access to the files in it.
class TemporaryFolder {
public:
    QString path(const QString& name = {}) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }

    // The file's bytes; "<none>" when it cannot be read.
    std::string read(const QString& name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly)) return "<none>";
        return file.readAll().toStdString();
    }

    void write(const QString& name, const std::string& bytes) const {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }

    // Tests run as root, so a write is made to fail by a folder where a file must go.
    void makeFolder(const QString& name) const {
        ASSERT_TRUE(QDir().mkpath(path(name)));
        write(name + "/inside", "kept");
    }

    bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }
    QStringList entries(const QString& name = {}) const {
        return QDir(path(name)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir dir_;
};

}  // namespace kirra
