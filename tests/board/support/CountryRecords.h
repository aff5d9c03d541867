#pragma once

#include "library/records/BoardValues.h"
#include "library/records/EntryPoint.h"
#include "library/records/GameData.h"
#include "library/records/Instances.h"
#include "tests/support/StandIn.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace test {

/// The countries of a small world, as the scripted stand-in answers them.
struct CountryRecords {
    /// Only a non-Muslim country has a posture, as in the library's records.
    static kestrovan::GameData::CountryData Country(std::int32_t id, std::string_view name,
                                                    kestrovan::Religion religion, kestrovan::Governance governance,
                                                    kestrovan::Alignment alignment = kestrovan::Alignment::None,
                                                    kestrovan::Posture posture = kestrovan::Posture::Hard,
                                                    bool bSchengen = false) {
        // The braces value-initialise the record, so a field that is not set below does not hold a
        // random value.
        kestrovan::GameData::CountryData country{};
        country.country_instance_id = id;
        country.country_religion = religion;
        country.country_governance = governance;
        country.country_alignment = alignment;
        // A non-Muslim country gets Hard when the caller names no posture; a country of another
        // religion gets None even if the caller passes Hard.
        country.country_posture = religion == kestrovan::Religion::NonMuslim ? posture : kestrovan::Posture::None;
        country.country_schengen = bSchengen;
        country.country_name.SetText(name);
        return country;
    }

    /// Answers the list of the countries and the record of each.
    static void AnswerCountries(StandIn& standIn, const std::vector<kestrovan::GameData::CountryData>& countries) {
        std::vector<std::int32_t> ids;
        for (const kestrovan::GameData::CountryData& country : countries) {
            ids.push_back(country.country_instance_id);
            // The instance type and the id select the answer, so the countries of one call need
            // distinct ids.
            standIn.SetAnswer(kestrovan::EntryPoint::GetInstanceData, country, kestrovan::InstanceType::Country,
                              country.country_instance_id);
        }
        // The ids keep the order of the argument, and an empty argument answers with an empty
        // list.
        standIn.SetAnswer(kestrovan::EntryPoint::GetInstanceList, ids, kestrovan::IdList::Countries);
    }
};

} // namespace test
