/*
 * Appends the parts of a dataset file to one byte array, each call returning the same object so
 * that calls chain. Call order is file order: header, then the descriptors with their count, then
 * the records. Nothing checks that order, so a test can also build a damaged file.
 */
#pragma once
// Builds dataset files byte by byte, so tests state exactly what a file holds.

#include <QByteArray>

#include <cstdint>
#include <cstring>

struct DatasetBytes {
    QByteArray bytes;

    // The value's memory is copied as it stands, so numbers take the machine's byte order: int32_t
    // 41 becomes 29 00 00 00 on a little-endian one.
    template <typename T> DatasetBytes& raw(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
        return *this;
    }
    DatasetBytes& header(double version = 1.8) {
        bytes.append("Ver", 3);
        return raw(version);
    }
    DatasetBytes& count(int32_t n) { return raw(n); }
    DatasetBytes& descriptor(int32_t dataSize, uint16_t code, const char* name) {
        raw(dataSize).raw(code).raw(uint16_t(std::strlen(name) + 1));
        bytes.append(name, qsizetype(std::strlen(name)) + 1);
        return *this;
    }
    // The five descriptors of a profile base.
    DatasetBytes& profileDescriptors() {
        return count(5)
            .descriptor(41, 1, "FirstLast")
            .descriptor(2, 2, "Day")
            .descriptor(2, 2, "Month")
            .descriptor(4, 3, "Year")
            .descriptor(2, 5, "Male");
    }
    DatasetBytes& string(const char* text) {
        raw(int32_t(std::strlen(text) + 1));
        bytes.append(text, qsizetype(std::strlen(text)) + 1);
        return *this;
    }
    template <typename T> DatasetBytes& fixed(T value, bool flag = true) {
        bytes.append(flag ? '\1' : '\0');
        return raw(value);
    }
    DatasetBytes& profile(const char* name, int16_t day, int16_t month, int32_t year, bool male) {
        return string(name).fixed(day).fixed(month).fixed(year).fixed(uint16_t(male));
    }
};
