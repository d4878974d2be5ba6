#pragma once
// An indexing's answer as the window writes it out: the core's Russian text,
// or in English the same words put together with English plural forms, which
// a translated pattern of the Russian ones could not give ("21 оборот").

#include <QString>

#include <cstddef>

#include "core/dividing_head/indexing.h"

namespace shesteran {

QString IndexingWords(const Indexing& indexing, std::size_t index);

}  // namespace shesteran
