/*
 * Fills the fate tables of both high commands from two fixed lists of twenty texts each, one list
 * for OKH and one for STAVKA. Nothing here chooses among the entries; writeFates only puts each
 * text in its slot.
 */
#include "testApp.h"

#include "campaignState.h"

namespace {

// Entries 1..10 are the defeat fates, 11..20 the victory fates; entry 0 stays empty.
const std::array<const char*, 20> okhFates = {
    "Executed by hanging at the Nuremburg trials for warcrimes",
    "Commited suicide at the end of the war",
    "Dismissed from the Army by Kardek at wars end, had a nervous breakdown afterwards",
    "Hanged as a war criminal, later givien a posthumous pardon",
    "Commited suicide after leading a failed plot to overthrow Kardek",
    "Advised on the redevelopment of the post-WWII German army",
    "Well respected by the western Allies , was often invited to speak to Allied veterans groups",
    "Worked as a postwar historian advisor to the U.S. Army Historical Division",
    "After helping found the post war Germany Army, rose to become Chairman of the NATO Military "
    "Committee",
    "Regarded as the best German strategist of war despite its defeat, post war memoirs are "
    "regarded as masterpeices",
    "Sent to a concentration camp after the war for political agitation, died in captivity",
    "Executed for plotting to overthrow Kardek after Germanys victory",
    "Demoted to province management after the war, widely regarded as a non-entity",
    "Retired peacefully to indulge in fishing, although financial pressures required a modest "
    "lodging",
    "Become high commisioner in charge of the Baltics, was later relieved from the post for "
    "extreme harshness",
    "Was placed in charge and successfuly eliminated the post-war guerilla movement in BeloRussia",
    "Became the German representative in Japan, was highly regarded and his funeral was attended "
    "by the Emperor",
    "Appointed Governor of the Reichskommissariat Ukraine",
    "Retired peacefully known as a grand old stateman of victorious nazi Germany",
    "Succeeded Kardek as the new leader of the Third Reich",
};

// Laid out like the OKH list: texts 0..9 become defeat entries 1..10 and texts 10..19 become
// victory entries 11..20, so a text's place in the list decides its group.
const std::array<const char*, 20> stavkaFates = {
    "Executed by hanging at the Odessa trials for warcrimes",
    "Commited suicide after leading a failed plot to overthrow Morvek",
    "Dismissed from the Army by Morvek at wars end, had a nervous breakdown afterwards",
    "Hanged as a war criminal, later givien a posthumous pardon",
    "Retired a forgotten commander of a lost war",
    "Advised on the redevelopment of the post-WWII Russian army",
    "Well respected by the Axis military , was often invited to speak at Wehrmacht veterans groups",
    "Worked as a postwar historian advisor to the Finnish Army",
    "After helping found the post war Russian Army, rose to become Chairman of RussGas",
    "Regarded as the best Soviet strategist of war despite its defeat, post war memoirs are "
    "classics",
    "Sent to the GULAG after the war for political agitation, died in captivity",
    "Executed for plotting to overthrow Morvek after the USSR's victory",
    "Executed as a German spy for his role in the doctors plot",
    "Retired hounded by Morvek, died alone in a state apartment",
    "Became head of the Moscow military district",
    "Was placed in charge and successfuly eliminated the post-war partisan movement in BeloRussia",
    "Became the USSR representative in the USA, was highly regarded and respected",
    "Appointed Governor of the Ukraine",
    "Retired the most famous general of the victorious Soviet Union",
    "Succeeded Morvek as the new leader of the Soviet Union",
};

// Copies each text up by one index: texts[0] lands in fates[1] and texts[19] in fates[20], the
// last of the 21 slots. fates[0] is never written, so it keeps whatever it held.
void writeFates(highCommand& command, const std::array<const char*, 20>& texts) {
    for (int entry = 1; entry <= 20; ++entry) {
        // Each literal is copied into its std::string slot, so the table does not point into these
        // arrays.
        command.fates[entry] = texts[entry - 1];
    }
}

}  // namespace

// Overwrites entries 1..20 of both commands each time it runs, so calling it again gives the same
// tables.
void testApp::fillFates() {
    writeFates(okh, okhFates);
    writeFates(stavka, stavkaFates);
}
