#pragma once

#include <array>
#include <string_view>

#include "online/radio_settings.h"

namespace kirra {

// One entry of the radio window's country list: the station list's country code, the name shown
// and the ISO 3166 code of its flag.
struct RadioCountry {
    std::string_view code;
    std::string_view name;
    std::string_view flag;
};

// The country filters in the order of the list; a filter's index is its place here.
inline constexpr std::array<RadioCountry, kRadioCountryFilters> kRadioCountries{{
    {"RUS", "Russian Federation", "ru"}, {"UA0", "Ukraine", "ua"},      {"BEL", "Belarus", "by"},
    {"MOL", "Moldova", "md"},            {"EST", "Estonia", "ee"},      {"LAT", "Latvia", "lv"},
    {"LIT", "Lithuania", "lt"},          {"ARM", "Armenia", "am"},      {"GEO", "Georgia", "ge"},
    {"AZE", "Azerbaijan", "az"},         {"KZ0", "Kazakhstan", "kz"},   {"UZ0", "Uzbekistan", "uz"},
    {"USA", "USA", "us"},                {"CAN", "Canada", "ca"},       {"UK0", "United Kingdom", "gb"},
    {"AUS", "Australia", "au"},          {"DE0", "Deutschland", "de"},  {"FRA", "France", "fr"},
    {"ITA", "Italy", "it"},              {"NED", "Netherlands", "nl"},  {"SWE", "Sweden", "se"},
    {"CZ0", "Czech Republic", "cz"},     {"ESP", "Spain", "es"},        {"BRA", "Brazil", "br"},
    {"IND", "India", "in"},              {"CHI", "China", "cn"},        {"JAP", "Japan", "jp"},
    {"SK0", "South Korea", "kr"},
}};

}  // namespace kirra
