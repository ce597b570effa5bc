/*
 * Names a ball: 17 becomes "I 17", one outside the columns takes its type's name, and a PRIZEBALL
 * without a letter stays unnamed.
 */
#include "bingo/round/BingoModel.h"

#include "core/Format.h"

BingoModel::BingoModel(int value, B_ModelType type) : m_type(type), m_value(value) {
    if (!Letter().empty())
        Name = Format("{0} {1}", Letter(), value);
    else if (type != B_ModelType::PRIZEBALL)
        Name = EnumName(type);
}

std::string BingoModel::Letter() const {
    return m_type >= B_ModelType::TYPE_B && m_type <= B_ModelType::TYPE_O ? std::string(1, "BINGO"[Column()]) : "";
}
