#include "platform/HotJournal.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace pf {

namespace {

// The rollback journal's layout: a header per segment, padded to the sector size, then records
// of a page number, the page as it was before the write, and a checksum.
constexpr unsigned char MAGIC[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t HEADER_BYTES = 28;
constexpr std::uint32_t COUNT_FROM_SIZE = 0xffffffff;
// In a database's first page: the page size and the counter each committed write raises.
constexpr std::size_t PAGE_SIZE_AT = 16;
constexpr std::size_t CHANGE_COUNTER_AT = 24;
constexpr std::size_t DATABASE_HEADER_BYTES = 100;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at, int width = 4) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::string readAtMost(const std::string& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool powerOfTwoWithin(std::uint32_t value, std::uint32_t low, std::uint32_t high) {
    return value >= low && value <= high && (value & (value - 1)) == 0;
}

bool startsSegment(const std::string& journal, std::size_t at) {
    return at + HEADER_BYTES <= journal.size() && std::memcmp(journal.data() + at, MAGIC, sizeof MAGIC) == 0;
}

// SQLite's own check of a journal record: the nonce plus every 200th byte from the end.
std::uint32_t checksum(const std::string& journal, std::size_t page, std::uint32_t pageSize, std::uint32_t nonce) {
    std::uint32_t sum = nonce;
    for (long i = static_cast<long>(pageSize) - 200; i > 0; i -= 200)
        sum += static_cast<unsigned char>(journal[page + static_cast<std::size_t>(i)]);
    return sum;
}

// Where the record of page 1 starts, of the records SQLite would play back; npos when none.
std::size_t firstPageRecord(const std::string& journal, std::uint32_t pageSize, std::uint32_t sectorSize) {
    const std::size_t recordBytes = 4 + std::size_t{pageSize} + 4;
    for (std::size_t segment = 0; startsSegment(journal, segment);) {
        std::uint32_t records = bigEndian(journal, segment + 8);
        const std::uint32_t nonce = bigEndian(journal, segment + 12);
        std::size_t at = segment + sectorSize;
        if (records == COUNT_FROM_SIZE)
            records = at < journal.size() ? static_cast<std::uint32_t>((journal.size() - at) / recordBytes) : 0;
        if (records == 0) return std::string::npos;
        for (std::uint32_t i = 0; i < records; ++i, at += recordBytes) {
            if (at + recordBytes > journal.size()) return std::string::npos;
            if (checksum(journal, at + 4, pageSize, nonce) != bigEndian(journal, at + 4 + pageSize)) return std::string::npos;
            if (bigEndian(journal, at) == 1) return at;
        }
        segment = (at + sectorSize - 1) / sectorSize * sectorSize;
    }
    return std::string::npos;
}

}  // namespace

std::optional<std::string> HotJournal::foreignTo(const std::string& database, const std::string& journalPath) {
    const std::string head = readAtMost(database, DATABASE_HEADER_BYTES);
    if (head.size() < DATABASE_HEADER_BYTES) return std::nullopt;
    const std::string journal = readAtMost(journalPath, MAX_BYTES + 1);
    if (journal.size() > MAX_BYTES) return "it is larger than any journal of the store";
    if (!startsSegment(journal, 0)) return std::nullopt;
    const std::uint32_t sectorSize = bigEndian(journal, 20), pageSize = bigEndian(journal, 24);
    if (!powerOfTwoWithin(sectorSize, 32, 65536) || !powerOfTwoWithin(pageSize, 512, 65536)) return std::nullopt;
    const std::uint32_t storedSize = bigEndian(head, PAGE_SIZE_AT, 2);
    if (pageSize != (storedSize == 1 ? 65536u : storedSize)) return "its pages are of another size than the file's";
    const std::size_t record = firstPageRecord(journal, pageSize, sectorSize);
    if (record == std::string::npos) return std::nullopt;
    // Page 1 as it was when the write began; the file's own page 1 is either still that one or
    // the one the write commits, whose counter is one higher.
    const std::uint32_t before = bigEndian(journal, record + 4 + CHANGE_COUNTER_AT);
    const std::uint32_t now = bigEndian(head, CHANGE_COUNTER_AT);
    if (now == before || now == before + 1) return std::nullopt;
    return "it was written for another file (its change counter " + std::to_string(before) + ", the file's " +
           std::to_string(now) + ")";
}

}  // namespace pf
