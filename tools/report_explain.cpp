#include "tools/report_explain.h"

#include <cstdio>
#include <string>
#include <vector>

#include "definitions/definitions.h"

namespace zirvan::report {

namespace {

std::string Indexes(const std::vector<int>& indexes) {
    std::string out = "[";
    for (size_t i = 0; i < indexes.size(); ++i) {
        out += i == 0 ? "" : ", ";
        out += std::to_string(indexes[i]);
    }
    return out + "]";
}

std::string OptionNames(const std::vector<DefinitionOption>& options) {
    std::string out = "[";
    for (size_t i = 0; i < options.size(); ++i) {
        out += i == 0 ? "" : ", ";
        const auto index = static_cast<size_t>(options[i]);
        out += JsonString(index < kOptionCaptions.size() ? kOptionCaptions[index].field : "");
    }
    return out + "]";
}

// [{"Seeing": 3, "How": "exact"}, ...]
std::string Matches(const std::vector<Match>& matches) {
    std::string out = "[";
    for (size_t i = 0; i < matches.size(); ++i) {
        out += i == 0 ? "{\"Seeing\": " : ", {\"Seeing\": ";
        out += std::to_string(matches[i].Seeing) + ", \"How\": ";
        switch (matches[i].How) {
            case MatchHow::Exact:
                out += "\"exact\"}";
                break;
            case MatchHow::Open:
                out += "\"open\"}";
                break;
            case MatchHow::Missed:
                out += "\"missed\"}";
                break;
        }
    }
    return out + "]";
}

struct NamedReasons {
    const char* name;
    std::vector<Reason> ReckoningReasons::*reasons;
    bool matches;  // the fixed vestot: every seeing compared with the veset
};

const NamedReasons kReasonLists[] = {
    {"FixedVestotList", &ReckoningReasons::FixedVestot, true},
    {"UnfixedVestotList", &ReckoningReasons::UnfixedVestot, false},
    {"KeepingDaysList", &ReckoningReasons::KeepingDays, false},
};

}  // namespace

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(u));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string ReasonsJsonMember(const ReckoningReasons& reasons) {
    std::string out = ",\n  \"Reasons\": {";
    bool firstList = true;
    for (const NamedReasons& named : kReasonLists) {
        const std::vector<Reason>& list = reasons.*named.reasons;
        out += firstList ? "\n    \"" : ",\n    \"";
        firstList = false;
        out += named.name;
        out += "\": [";
        for (size_t r = 0; r < list.size(); ++r) {
            const Reason& reason = list[r];
            out += r == 0 ? "\n      {" : ",\n      {";
            out += "\"Rule\": " + JsonString(reason.Rule);
            out += ", \"Seeings\": " + Indexes(reason.Seeings);
            out += ", \"FixedBy\": " + Indexes(reason.FixedBy);
            out += ", \"UprootedBy\": " + Indexes(reason.UprootedBy);
            if (named.matches) {
                out += ", \"Matches\": " + Matches(reason.Matches);
            }
            out += ", \"Options\": " + OptionNames(reason.Options);
            out += ", \"Text\": " + JsonString(reason.Text) + "}";
        }
        out += list.empty() ? "]" : "\n    ]";
    }
    return out + "\n  }";
}

const std::vector<Reason>* ReasonsOfList(const ReckoningReasons& reasons, const std::string& name) {
    for (const NamedReasons& named : kReasonLists) {
        if (name == named.name) {
            return &(reasons.*named.reasons);
        }
    }
    return nullptr;
}

bool ParseReasonLanguage(const std::string& text, ReasonLanguage& language) {
    if (text == "hebrew") {
        language = ReasonLanguage::Hebrew;
        return true;
    }
    if (text == "english") {
        language = ReasonLanguage::English;
        return true;
    }
    return false;
}

}  // namespace zirvan::report
