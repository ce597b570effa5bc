#include "bingo/data/BingoPrizeTable.h"

BingoPrizeTable::BingoPrizeTable(std::vector<PrizeDataModel> rows)
    : m_rows(std::move(rows)), m_spoilt(!PrizeExtensions::Readable(m_rows)) {
    if (m_spoilt) m_rows.clear();
}

BingoPrizeTable BingoPrizeTable::Unreadable() {
    BingoPrizeTable table;
    table.m_spoilt = true;
    return table;
}

bool BingoPrizeTable::ReadJson(const Json& json) {
    std::vector<PrizeDataModel> rows;
    // A row that is no record, a null among them too, is a row that cannot be read.
    bool spoilt = !json.is_array();
    if (!spoilt) rows.reserve(json.size());
    for (size_t index = 0; !spoilt && index < json.size(); ++index)
        spoilt = !json[index].is_object() || !::ReadJson(json[index], rows.emplace_back());
    *this = spoilt ? Unreadable() : BingoPrizeTable(std::move(rows));
    // Read either way, so that a spoilt table is kept where an optional one would be dropped as absent.
    return true;
}

Json BingoPrizeTable::WriteJson() const {
    return m_spoilt ? Json("unreadable") : ToJson(m_rows);
}
