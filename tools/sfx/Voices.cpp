// The creatures' voices: goblin deaths in four registers, laughs, the warning's goblin and golem
// speech, the coin sack's muffled grunt. All formant speech (see Voice.h): no words, only the shape of
// them, so any player hears a squeak, a grunt or a giggle.

#include <array>

#include "tools/sfx/Instruments.h"
#include "tools/sfx/Voice.h"
#include "tools/sfx/Voices.h"

namespace sfx {
namespace {

// The kill groups' variations follow the enemy kinds in this order; the game asks for them by kind.
const std::array<Speaker, 4> KillRegisters{SoldierGoblin(), RoyalGoblin(), ShieldGoblin(), BruteGoblin()};
// The laughing crowd of a lost level: the three goblins of every level (a brute does not giggle).
const std::array<Speaker, 3> LaughRegisters{SoldierGoblin(), RoyalGoblin(), ShieldGoblin()};

// Six exclamations, one per kill group; the pitch numbers are multiples of the speaker's base.
std::vector<Syllable> Exclamation(int which) {
    switch (which) {
        case 0:  // "eeek!"
            return {{0.0f, 0.32f, 1.2f, 1.7f, 0.9f, 0.25f, Vowel::I, Vowel::I, Onset::Squeak}};
        case 1:  // "blearrgh"
            return {{0.0f, 0.5f, 1.0f, 1.1f, 0.55f, 0.1f, Vowel::E, Vowel::O, Onset::G}};
        case 2:  // "oof!"
            return {{0.0f, 0.16f, 1.0f, 1.05f, 0.7f, 0.2f, Vowel::O, Vowel::U, Onset::H}};
        case 3:  // "yip! yaaah"
            return {{0.0f, 0.08f, 1.5f, 1.6f, 1.4f, 0.5f, Vowel::I, Vowel::I, Onset::Squeak},
                    {0.14f, 0.36f, 1.4f, 1.5f, 0.6f, 0.15f, Vowel::E, Vowel::A, Onset::None}};
        case 4:  // "waaaah", falling
            return {{0.0f, 0.6f, 1.0f, 1.25f, 0.45f, 0.2f, Vowel::U, Vowel::A, Onset::None}};
        default:  // "gah-ack"
            return {{0.0f, 0.12f, 1.0f, 1.1f, 0.9f, 0.3f, Vowel::A, Vowel::A, Onset::G},
                    {0.18f, 0.09f, 0.9f, 0.9f, 0.6f, 0.5f, Vowel::Ae, Vowel::E, Onset::K}};
    }
}

Signal GoblinDeath(int which, int kind) {
    Speaker speaker = KillRegisters[static_cast<size_t>(kind)];
    if (which == 1) speaker.fry = std::min(1.0f, speaker.fry + 0.4f);  // the retch is rough in every throat
    if (which == 4) speaker.vibratoDepth = 0.07f;                      // the wail wobbles
    if (kind == 3) speaker.fry = std::min(1.0f, speaker.fry + 0.2f);   // the brute's grunt grinds in its armour
    Rng rng(100 + static_cast<uint32_t>(which * 7 + kind));
    // Each kill is a little different from its neighbours: a few per cent of pitch and pace.
    const float pace = rng.Range(0.92f, 1.08f);
    std::vector<Syllable> syllables = Exclamation(which);
    for (Syllable& s : syllables) {
        s.start *= pace;
        s.length *= pace;
    }
    speaker.baseHz *= rng.Range(0.95f, 1.05f);
    float end = 0.0f;
    for (const Syllable& s : syllables) end = std::max(end, s.start + s.length);
    return Speak(syllables, speaker, end + 0.2f, rng);
}

}  // namespace

std::vector<Syllable> Laugh(float start, int count, Rng& rng) {
    std::vector<Syllable> syllables;
    float t = start;
    float gap = 0.17f;
    for (int n = 0; n < count; ++n) {
        const bool last = n == count - 1;
        const float pitch = 1.45f - 0.1f * static_cast<float>(n) + rng.Range(-0.05f, 0.05f);
        const Vowel vowel = rng.Uniform() < 0.5f ? Vowel::E : Vowel::I;
        syllables.push_back({t, last ? 0.2f : 0.07f, pitch, pitch * 1.04f, pitch * (last ? 0.75f : 0.92f), 0.3f, vowel,
                             last ? Vowel::A : vowel, Onset::H, last ? 0.9f : 1.0f});
        t += gap;
        gap *= 0.93f;  // a giggle speeds up
    }
    return syllables;
}

Signal GoblinLaughs(float start, float seconds, uint32_t seed) {
    Signal out = Silence(seconds);
    Rng rng(seed);
    const std::array<float, 3> offsets{0.0f, 0.11f, 0.26f};
    for (size_t k = 0; k < LaughRegisters.size(); ++k) {
        const std::vector<Syllable> laugh = Laugh(start + offsets[k], 5 + static_cast<int>(k % 2), rng);
        MixInto(out, Speak(laugh, LaughRegisters[k], seconds, rng), 0.0f, k == 0 ? 1.0f : 0.7f);
    }
    return out;
}

Signal Babble(float seconds, uint32_t seed, const Speaker& speaker, float minLength, float maxLength) {
    Rng rng(seed);
    constexpr std::array<Vowel, 7> vowels{Vowel::A, Vowel::E, Vowel::I, Vowel::O, Vowel::U, Vowel::Uh, Vowel::Ae};
    constexpr std::array<Onset, 5> onsets{Onset::None, Onset::K, Onset::G, Onset::H, Onset::G};
    std::vector<Syllable> syllables;
    // Phrases of a few syllables that rise or fall at their end, with a breath between; the last phrase
    // ends before the seam, so the loop starts on silence.
    float t = 0.05f;
    while (true) {
        const int count = 3 + static_cast<int>(rng.Uniform() * 4.0f);
        const bool question = rng.Uniform() < 0.4f;
        float pitch = rng.Range(0.9f, 1.15f);
        for (int n = 0; n < count; ++n) {
            const float length = rng.Range(minLength, maxLength);
            if (t + length > seconds - 0.2f) return Speak(syllables, speaker, seconds, rng, true);
            const bool end = n == count - 1;
            const float next = end ? pitch * (question ? 1.3f : 0.75f) : pitch * rng.Range(0.88f, 1.12f);
            syllables.push_back({t, length, pitch, (pitch + next) * 0.5f * rng.Range(1.0f, 1.1f), next, 0.4f,
                                 vowels[rng.Next() % vowels.size()], vowels[rng.Next() % vowels.size()],
                                 onsets[rng.Next() % onsets.size()], rng.Range(0.8f, 1.0f)});
            pitch = next;
            t += length + rng.Range(0.03f, 0.07f);
        }
        t += rng.Range(0.2f, 0.35f);
    }
}

std::vector<Recipe> VoiceRecipes() {
    std::vector<Recipe> r;
    for (int n = 0; n < 6; ++n) {
        for (int kind = 0; kind < static_cast<int>(KillRegisters.size()); ++kind) {
            r.push_back({"GOBLIN_DEAD_" + std::to_string(n + 1) + "_" + std::to_string(kind + 1), false, -17.0f, Loudness::Peak,
                         Mono([n, kind] { return GoblinDeath(n, kind); })});
        }
    }
    r.push_back({"goblin_speech_1", true, -19.0f, Loudness::Integrated,
                 Mono([] { return Babble(3.4f, 81, SoldierGoblin(), 0.07f, 0.15f); })});
    r.push_back({"golem_speech_1", true, -18.0f, Loudness::Integrated, Mono([] {
                     Signal out = Babble(3.8f, 91, Golem(), 0.22f, 0.4f);
                     // Stone grinding under the words, closed into a loop of its own length.
                     Rng rng(92);
                     Biquad band;
                     band.BandPass(220.0f, 1.0f);
                     Signal grind = Silence(3.8f + 0.3f);
                     for (size_t i = 0; i < grind.size(); ++i) {
                         const float swell = 0.6f + 0.4f * std::sin(TwoPi * TimeOf(i) / 3.8f * 3.0f);
                         grind[i] = 0.05f * swell * band.Process(rng.White());
                     }
                     const Signal closed = CloseLoop(grind, out.size());
                     for (size_t i = 0; i < out.size(); ++i) out[i] += closed[i];
                     return out;
                 })});
    return r;
}

Signal SackGrunt(uint32_t seed) {
    Rng rng(seed);
    const std::vector<Syllable> oof{{0.0f, 0.14f, 1.0f, 1.1f, 0.7f, 0.2f, Vowel::O, Vowel::U, Onset::H}};
    return Speak(oof, SackCreature(), 0.3f, rng);
}

}  // namespace sfx
