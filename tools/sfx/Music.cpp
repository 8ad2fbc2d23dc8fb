// The background music: four songs in the dungeon's minor modes, about three and a half minutes that
// never repeat before the playlist comes round. Each song is written as sections over chord
// progressions; the melodies grow from a two-bar motif that is stated, moved to the next chord, varied
// and brought home, so they sound composed rather than random. Everything that runs past a song's end
// (tails, echoes) wraps round to its start, so every song loops without a seam.

#include <array>
#include <string>

#include "tools/sfx/Instruments.h"
#include "tools/sfx/Recipes.h"
#include "tools/sfx/Stereo.h"

namespace sfx {
namespace {

using Scale = std::array<int, 7>;
// Semitones above the tonic for the seven degrees, lowest first. NoteOf looks them up by step 0 to
// 6 and adds the octaves itself, so a scale starts at 0 and stays below 12.
constexpr Scale NaturalMinor{0, 2, 3, 5, 7, 8, 10};
// The raised seventh (11 instead of 10) makes the chord on degree 4 major: its degrees 4, 6 and 8
// fall on 7, 11 and 14 semitones, where natural minor gives 7, 10 and 14.
constexpr Scale HarmonicMinor{0, 2, 3, 5, 7, 8, 11};
constexpr Scale Dorian{0, 2, 3, 5, 7, 9, 10};
constexpr Scale Phrygian{0, 1, 3, 5, 7, 8, 10};

enum class Lead { Marimba, Flute, Bell, Brass, Pluck };
enum class Bass { Plucked, Ostinato, Bowed, Taiko };
enum class Drums { None, Soft, Taiko, Market };

// One stretch of a song with fixed instruments, chords.size() bars of four beats long. Songs fills
// the fields by position, so their order matters.
struct Section {
    std::vector<int> chords;  // scale degrees (0 = tonic), one a bar
    Lead lead = Lead::Marimba;
    Bass bass = Bass::Plucked;
    Drums drums = Drums::Soft;
    bool pad = true;
    bool arpeggio = false;
    // Seeds the bass and drum noise, the motif and the rest of the melody through separate
    // generators, so a new value rewrites this section and leaves the other sections' notes alone.
    uint32_t seed = 1;
    float leadGain = 0.4f;
};

struct Song {
    std::string name;
    float bpm;
    int root;  // MIDI note of the tonic, in the bass octave
    Scale scale;
    std::vector<Section> sections;
};

// MIDI note of scale degree `degree` (any integer, octaves wrap) above `root`.
int NoteOf(const Song& song, int degree) {
    // Rounds the octave down for negative degrees too; plain division would round towards zero and
    // leave a negative index. Degree -1 gives octave -1 and step 6, degree -7 gives octave -1 and
    // step 0.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    return song.root + 12 * octave + song.scale[static_cast<size_t>(step)];
}

// Rhythms of one bar in eighths; a negative length is a rest.
const std::vector<std::vector<int>>& BarRhythms() {
    // The absolute lengths in each row add up to 8. MelodyBar relies on this without checking: a
    // longer row would run into the next bar, a shorter one would leave a gap.
    static const std::vector<std::vector<int>> rhythms{
        {2, 1, 1, 2, 2},    {3, 1, 2, 2}, {1, 1, 1, 1, 2, 2}, {4, 2, 2}, {2, 2, 4},
        {1, 1, 2, 1, 1, 2}, {2, 1, 1, 4}, {-2, 2, 1, 1, 2},   {3, 3, 2}, {2, -1, 1, 2, 2},
    };
    return rhythms;
}

struct MelodyNote {
    float beat;   // from the section's start, in beats
    float beats;  // length
    int degree;   // scale degree in the lead's octave
};

bool IsChordTone(int degree, int chord) {
    // Adding 7 before the second remainder keeps the result in 0 to 6 when the degree lies below
    // the chord: degree 0 over chord 5 gives 2, the chord's third.
    const int d = ((degree - chord) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// The nearest chord tone of `chord` to `degree`, preferring the direction `dir`.
int NearestChordTone(int degree, int chord, int dir) {
    // With `dir` 1 or -1 the search ends at distance 0 or 1, since no degree is further than one
    // step from a chord tone. So `dir` settles only ties: one step above the chord's root, 1 leads
    // up to the third and -1 back to the root.
    for (int distance = 0; distance < 4; ++distance) {
        for (int sign : {dir, -dir}) {
            if (IsChordTone(degree + sign * distance, chord)) return degree + sign * distance;
        }
    }
    return degree;
}

// One bar of melody over `chord`: strong beats on chord tones, steps between, heading along `contour`.
std::vector<MelodyNote> MelodyBar(const std::vector<int>& rhythm, int chord, int& degree, int contour, Rng& rng, float atBeat) {
    // `degree` is both read and written, so the line carries on from the bar before unless the
    // caller sets it first. The same rhythm with a freshly seeded `rng` makes the same choices
    // again, which is how Melody repeats its motif.
    std::vector<MelodyNote> notes;
    int eighth = 0;
    for (int length : rhythm) {
        const bool rest = length < 0;
        const int span = std::abs(length);
        if (!rest) {
            // Eighths 0 and 4 are the first and third beats of the bar.
            const bool strong = eighth % 4 == 0;
            int step = contour;
            // Each sounding note takes two draws whatever they decide: about three in ten turn
            // against the contour, and one in five doubles into a skip. Rests draw nothing.
            if (rng.Uniform() < 0.3f) step = -contour;
            if (rng.Uniform() < 0.2f) step *= 2;
            degree += step;
            if (strong) degree = NearestChordTone(degree, chord, contour);
            // Comes after the snap, so the range wins over the chord where the two disagree.
            degree = std::clamp(degree, 0, 11);
            notes.push_back({atBeat + static_cast<float>(eighth) * 0.5f, static_cast<float>(span) * 0.5f, degree});
        }
        eighth += span;
    }
    return notes;
}

// An eight-bar phrase (or shorter) from a two-bar motif: statement, the motif moved to the new chords,
// fresh material, and a cadence that lands long on a tone of the last chord.
std::vector<MelodyNote> Melody(const Section& section, Rng& rng) {
    const auto& rhythms = BarRhythms();
    const size_t bars = section.chords.size();
    std::vector<MelodyNote> notes;
    // One rhythm for each motif bar, picked once per section; bars 2 and 3 of a phrase use them
    // again, so the repeat is recognisable.
    std::array<size_t, 2> motifRhythm{rng.Next() % rhythms.size(), rng.Next() % rhythms.size()};
    // Degree 4, 5 or 6, near the middle of the 0 to 11 range, which leaves room to move both ways.
    int degree = 4 + static_cast<int>(rng.Next() % 3);
    const int motifStart = degree;
    std::vector<int> motifDegrees;
    for (size_t bar = 0; bar < bars; ++bar) {
        const int chord = section.chords[bar];
        const float at = static_cast<float>(bar) * 4.0f;
        const size_t inPhrase = bar % 8;
        // Tested before the motif branches so that a short section still closes: with four chords,
        // bars 0 and 1 state the motif, bar 2 repeats its first half and bar 3 is the cadence.
        if (inPhrase == 7 || bar == bars - 1) {
            // Cadence: a pickup, then a long chord tone.
            const int landing = NearestChordTone(degree, chord, degree > 5 ? -1 : 1);
            // The pickup sits one step above the landing. From degree 7 over chord 4 the search
            // goes down to 6, so the bar plays 7 for one beat and then 6 for three.
            notes.push_back({at, 1.0f, std::clamp(landing + 1, 0, 11)});
            notes.push_back({at + 1.0f, 3.0f, landing});
            degree = landing;
            continue;
        }
        // These bars seed their own generator instead of drawing on `rng`, so that the repeat two
        // bars later can replay the same choices.
        if (inPhrase < 2) {
            // The motif itself.
            Rng motifRng(section.seed * 31u + static_cast<uint32_t>(inPhrase));
            // Bar 0 starts from the remembered degree and rises; bar 1 runs on from wherever that
            // ended and falls.
            if (inPhrase == 0) degree = motifStart;
            const std::vector<MelodyNote> bar1 =
                MelodyBar(rhythms[motifRhythm[inPhrase]], chord, degree, inPhrase == 0 ? 1 : -1, motifRng, at);
            for (const MelodyNote& n : bar1) motifDegrees.push_back(n.degree);
            notes.insert(notes.end(), bar1.begin(), bar1.end());
        } else if (inPhrase < 4) {
            // The motif again, moved by the distance between the chords.
            const int shift = section.chords[bar] - section.chords[bar - 2];
            // Same seed and rhythm as two bars earlier, so the steps and turns match; what differs
            // is the starting degree and the chords that strong beats snap to.
            Rng motifRng(section.seed * 31u + static_cast<uint32_t>(inPhrase - 2));
            // For chords 0, 5, 2, 6 the shift at bar 2 is 2 - 0 = 2, so a motif begun on 4 begins
            // again on 6. Bar 3 follows on from bar 2 without a jump of its own.
            int d = motifStart + shift;
            if (inPhrase == 2) degree = d;
            const std::vector<MelodyNote> bar1 =
                MelodyBar(rhythms[motifRhythm[inPhrase - 2]], chord, degree, inPhrase == 2 ? 1 : -1, motifRng, at);
            notes.insert(notes.end(), bar1.begin(), bar1.end());
        } else {
            // Fresh material rises for one bar, then falls towards the cadence in bar 7. It draws
            // on `rng`, so neither its rhythm nor its steps are tied to the motif.
            const int contour = inPhrase == 4 ? 1 : -1;
            const std::vector<MelodyNote> bar1 = MelodyBar(rhythms[rng.Next() % rhythms.size()], chord, degree, contour, rng, at);
            notes.insert(notes.end(), bar1.begin(), bar1.end());
        }
    }
    return notes;
}

// Three saws a few cents apart beat slowly against each other, which gives the pad its movement:
// at 220 Hz they run at about 219.1, 220 and 221.1 Hz, so neighbours beat roughly once a second.
// The buffer outlasts `seconds` to hold the release.
Signal PadNote(float hz, float seconds) {
    Signal out = Silence(seconds + 1.2f);
    std::array<Oscillator, 3> saws;
    const std::array<float, 3> detune{0.996f, 1.0f, 1.005f};
    saws[1].Reset(0.33f);
    saws[2].Reset(0.71f);
    Biquad lp;
    lp.LowPass(900.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float v = 0.0f;
        for (size_t k = 0; k < saws.size(); ++k) v += saws[k].Saw(hz * detune[k]);
        out[i] = Gate(t, 0.6f, seconds, 1.0f) * lp.Process(v / 3.0f);
    }
    return out;
}

// An ocarina-like flute: a nearly pure tone with a breathy edge and a vibrato that comes in late.
Signal Flute(float hz, float seconds, Rng& rng) {
    Signal out = Silence(seconds + 0.25f);
    Oscillator osc;
    Biquad breath;
    breath.BandPass(hz * 2.0f, 2.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // Vibrato depth is zero for the first 0.15 s and reaches its full 0.6 % at 0.45 s, so
        // short notes stay almost straight.
        const float vibrato = 1.0f + 0.006f * std::sin(TwoPi * 5.0f * t) * std::min(1.0f, std::max(0.0f, t - 0.15f) / 0.3f);
        const float phase = osc.Sine(hz * vibrato);
        // `phase` holds the sine's output, not an angle. Cubing a sine adds only its third
        // harmonic, here at about 3 % of full scale, so the tone stays nearly pure.
        const float tone = phase + 0.12f * phase * phase * phase;
        out[i] = Gate(t, 0.05f, seconds, 0.15f) * (tone + 0.15f * breath.Process(rng.White()));
    }
    return out;
}

// A bowed low string: saws through a warm low-pass, slow to speak.
Signal Bowed(float hz, float seconds) {
    Signal out = Silence(seconds + 0.4f);
    Oscillator a;
    Oscillator b;
    b.Reset(0.4f);
    Biquad lp;
    // The cutoff follows the note at five times its pitch, so low and high notes keep the same
    // brightness.
    lp.LowPass(hz * 5.0f, 0.8f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float vibrato = 1.0f + 0.004f * std::sin(TwoPi * 4.5f * t);
        out[i] = Gate(t, 0.12f, seconds, 0.3f) * lp.Process(0.5f * a.Saw(hz * vibrato) + 0.5f * b.Saw(hz * 1.002f * vibrato));
    }
    return out;
}

// A sine that drops from 105 Hz towards 45 Hz; after 0.03 s it is near 67 Hz. The fast fall makes
// the knock, the slow end the body.
Signal Kick() {
    Signal out = Silence(0.3f);
    Oscillator osc;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] = Percussive(t, 0.002f, 0.12f) * osc.Sine(45.0f + 60.0f * std::exp(-t / 0.03f));
    }
    return out;
}

Signal Shaker(Rng& rng) {
    Signal out = Silence(0.08f);
    Biquad hp;
    hp.HighPass(6000.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) out[i] = Percussive(TimeOf(i), 0.004f, 0.018f) * hp.Process(rng.White());
    return out;
}

Signal HandDrum(float hz, Rng& rng) {
    Signal out = Thud(hz * 1.6f, hz, 0.09f, 0.3f, rng, 0.5f);
    return out;
}

// The pitch climbs while the sound dies away, from 900 Hz to 1260 Hz at 0.05 s, and that rise is
// what makes it read as a water drop.
Signal Drip() {
    Signal out = Silence(0.12f);
    Oscillator osc;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] = Percussive(t, 0.001f, 0.02f) * osc.Sine(900.0f * (1.0f + 8.0f * t));
    }
    return out;
}

// Marimba, bell and pluck get extra time to ring past the written length. Flute and brass are
// sustained, so they take the length as it is.
Signal LeadNote(Lead lead, float hz, float seconds, Rng& rng) {
    switch (lead) {
        case Lead::Marimba: return Marimba(hz, seconds + 1.0f);
        case Lead::Flute: return Flute(hz, seconds, rng);
        case Lead::Bell: return Bell(hz, seconds + 1.5f, 0.9f);
        case Lead::Brass: return Brass(hz, seconds, 0.7f);
        case Lead::Pluck: return Pluck(hz, seconds + 0.8f, rng, 0.35f);
    }
    return Marimba(hz, seconds + 1.0f);
}

// The lead's register: an octave and a half above the bass root.
constexpr int LeadOffset = 14;

// Lays the sections end to end on two buses of equal length, then adds the room. Parts on `dry`
// are heard directly; parts on `wetSend` are heard directly and also feed the room. Each part is
// added with wrap on, which is what lets the song loop.
Stereo RenderSong(const Song& song) {
    Rng rng(static_cast<uint32_t>(song.bpm * 100.0f) + static_cast<uint32_t>(song.root));
    const float beat = 60.0f / song.bpm;
    const float bar = 4.0f * beat;
    size_t totalBars = 0;
    // The length comes from the chord counts alone: 24 bars at 80 bpm are 24 * 4 * 0.75 s = 72 s.
    for (const Section& s : song.sections) totalBars += s.chords.size();
    const float length = static_cast<float>(totalBars) * bar;
    StereoMix dry(length);
    StereoMix wetSend(length);
    float sectionStart = 0.0f;
    for (const Section& section : song.sections) {
        // Bass and drums share this generator in bar order, so adding or removing a part that
        // draws on it changes the noise of later hits. The melody has its own generator and keeps
        // its notes.
        Rng sectionRng(section.seed);
        for (size_t b = 0; b < section.chords.size(); ++b) {
            const float start = sectionStart + static_cast<float>(b) * bar;
            const int chord = section.chords[b];
            const int bassNote = NoteOf(song, chord);
            if (section.pad) {
                // Root, third and fifth an octave above the bass, spread across the stereo field:
                // k = 0, 2, 4 pans to -0.5, 0 and 0.5.
                for (int k : {0, 2, 4}) {
                    const float hz = MidiToHz(static_cast<float>(NoteOf(song, chord + k + 7)));
                    wetSend.Add(PadNote(hz, bar - 0.3f), start, 0.13f, -0.5f + 0.5f * static_cast<float>(k) / 2.0f, true);
                }
            }
            switch (section.bass) {
                case Bass::Plucked:
                    // Root on the first beat and again half a beat after the third, with the fifth
                    // on the third beat between them.
                    for (float at : {0.0f, 2.5f * beat})
                        dry.Add(Pluck(MidiToHz(static_cast<float>(bassNote)), 1.2f, sectionRng, 0.7f), start + at, 0.45f, 0.0f,
                                true);
                    dry.Add(Pluck(MidiToHz(static_cast<float>(NoteOf(song, chord + 4))), 1.0f, sectionRng, 0.7f),
                            start + 2.0f * beat, 0.35f, 0.1f, true);
                    break;
                case Bass::Ostinato: {
                    // Root, fifth and octave in eighths; the last note reaches 9, the third above
                    // the octave, to lead into the next bar.
                    const std::array<int, 8> figure{0, 4, 7, 4, 0, 4, 7, 9};
                    for (int e = 0; e < 8; ++e) {
                        const float hz = MidiToHz(static_cast<float>(NoteOf(song, chord + figure[static_cast<size_t>(e)])));
                        dry.Add(Pluck(hz, 0.5f, sectionRng, 0.55f), start + static_cast<float>(e) * beat * 0.5f,
                                e % 4 == 0 ? 0.4f : 0.28f, -0.25f, true);
                    }
                    break;
                }
                case Bass::Bowed:
                    dry.Add(Bowed(MidiToHz(static_cast<float>(bassNote)), bar - 0.2f), start, 0.3f, 0.15f, true);
                    break;
                case Bass::Taiko:
                    dry.Add(Bowed(MidiToHz(static_cast<float>(bassNote)), bar - 0.2f), start, 0.22f, 0.15f, true);
                    break;
            }
            switch (section.drums) {
                case Drums::None: break;
                case Drums::Soft:
                    dry.Add(Kick(), start, 0.5f, 0.0f, true);
                    dry.Add(Kick(), start + 2.0f * beat, 0.35f, 0.0f, true);
                    // The off-beat eighths are the louder ones, against the kicks on beats one and
                    // three.
                    for (int e = 0; e < 8; ++e)
                        dry.Add(Shaker(sectionRng), start + static_cast<float>(e) * beat * 0.5f, e % 2 == 1 ? 0.08f : 0.045f,
                                0.45f, true);
                    break;
                case Drums::Taiko:
                    for (float at : {0.0f, 1.5f, 2.0f, 3.5f}) {
                        dry.Add(Thud(110.0f, 55.0f, 0.25f, 0.8f, sectionRng, 0.3f), start + at * beat, at == 0.0f ? 0.6f : 0.4f,
                                -0.1f, true);
                    }
                    dry.Add(HandDrum(220.0f, sectionRng), start + 3.0f * beat, 0.25f, 0.4f, true);
                    break;
                case Drums::Market:
                    for (int e = 0; e < 8; ++e) {
                        // Low hits on eighths 0, 3 and 6 group the bar as 3 + 3 + 2.
                        const bool low = e == 0 || e == 3 || e == 6;
                        dry.Add(HandDrum(low ? 160.0f : 320.0f, sectionRng), start + static_cast<float>(e) * beat * 0.5f,
                                low ? 0.35f : 0.18f, low ? -0.3f : 0.35f, true);
                    }
                    break;
            }
            if (section.arpeggio) {
                // Added to 14, so the figure runs two octaves above the chord's bass degree and up
                // to a third one at its peak.
                const std::array<int, 8> order{0, 2, 4, 7, 4, 2, 0, 2};
                for (int e = 0; e < 8; ++e) {
                    const float hz = MidiToHz(static_cast<float>(NoteOf(song, chord + 14 + order[static_cast<size_t>(e)])));
                    wetSend.Add(Bell(hz, 0.9f, 0.6f), start + static_cast<float>(e) * beat * 0.5f, 0.08f,
                                0.6f - 0.15f * static_cast<float>(e % 4), true);
                }
            }
        }
        Rng melodyRng(section.seed * 7u + 3u);
        // Melody runs once and finishes its draws before the first note is rendered, so noise that
        // LeadNote takes from the same generator cannot change the tune.
        for (const MelodyNote& n : Melody(section, melodyRng)) {
            // Fourteen degrees are two octaves of a seven-note scale. In D minor, melody degree 4
            // becomes degree 18: 38 + 24 + 7 = MIDI note 69, or 440 Hz.
            const float hz = MidiToHz(static_cast<float>(NoteOf(song, n.degree + LeadOffset)));
            const Signal note = LeadNote(section.lead, hz, n.beats * beat, melodyRng);
            const float at = sectionStart + n.beat * beat;
            dry.Add(note, at, section.leadGain * 0.6f, -0.15f, true);
            // The send is also heard directly in the final sum, so the lead's direct level is 1.1
            // times leadGain, while the room is fed 0.5 times.
            wetSend.Add(note, at, section.leadGain * 0.5f, -0.15f, true);
        }
        sectionStart += static_cast<float>(section.chords.size()) * bar;
    }
    // The 7.3 s spacing is no whole number of bars at these tempos, so the drips drift against the
    // beat. They fall on the right in the first half and on the left in the second.
    for (float at = 3.1f; at < length; at += 7.3f) wetSend.Add(Drip(), at, 0.1f, at < length * 0.5f ? 0.7f : -0.7f, true);
    // Take moves the signals out, so everything has to be added to both buses before this point.
    Stereo out = dry.Take();
    const Stereo wetTake = wetSend.Take();
    const Stereo wet = StereoRoom(wetTake);
    for (size_t i = 0; i < out.left.size(); ++i) {
        // One index serves all three signals because both buses were made with the same length and
        // the room returns as many samples as it is given.
        out.left[i] += wetTake.left[i] + wet.left[i];
        out.right[i] += wetTake.right[i] + wet.right[i];
    }
    return out;
}

std::vector<Song> Songs() {
    std::vector<Song> songs;
    // Torchlit halls: calm, D minor, marimba answered by a flute.
    songs.push_back({"Music_1",
                     80.0f,
                     38,
                     NaturalMinor,
                     {{{0, 5, 2, 6, 0, 3, 5, 4}, Lead::Marimba, Bass::Plucked, Drums::Soft, true, false, 11, 0.42f},
                      {{3, 0, 5, 2, 3, 0, 1, 4}, Lead::Flute, Bass::Bowed, Drums::None, true, true, 12, 0.36f},
                      {{0, 5, 2, 6, 0, 3, 5, 4}, Lead::Marimba, Bass::Plucked, Drums::Soft, true, true, 13, 0.42f}}});
    // Deep mines: a driving plucked ostinato and drums in A, harmonic minor's raised seventh.
    songs.push_back({"Music_2",
                     96.0f,
                     33,
                     HarmonicMinor,
                     {{{0, 0, 5, 4, 0, 0, 3, 4}, Lead::Pluck, Bass::Ostinato, Drums::Taiko, false, false, 21, 0.4f},
                      {{5, 3, 0, 4, 5, 3, 1, 4}, Lead::Brass, Bass::Ostinato, Drums::Taiko, true, false, 22, 0.3f},
                      {{0, 5, 3, 4}, Lead::Pluck, Bass::Ostinato, Drums::Taiko, false, true, 23, 0.4f}}});
    // The goblins' market: quick and cheeky, E phrygian, hand drums.
    songs.push_back({"Music_3",
                     112.0f,
                     40,
                     Phrygian,
                     {{{0, 1, 0, 6, 0, 1, 5, 6}, Lead::Marimba, Bass::Plucked, Drums::Market, false, false, 31, 0.45f},
                      {{3, 2, 1, 0, 3, 2, 1, 6}, Lead::Flute, Bass::Plucked, Drums::Market, true, false, 32, 0.38f},
                      {{0, 1, 0, 6, 5, 1, 6, 0}, Lead::Marimba, Bass::Plucked, Drums::Market, false, true, 33, 0.45f}}});
    // The crystal cave: slow bells over a bowed drone, F sharp dorian.
    songs.push_back({"Music_4",
                     70.0f,
                     42,
                     Dorian,
                     {{{0, 3, 0, 6, 0, 3, 4, 0}, Lead::Bell, Bass::Bowed, Drums::None, true, true, 41, 0.34f},
                      {{3, 6, 2, 5, 3, 6, 4, 0}, Lead::Flute, Bass::Bowed, Drums::None, true, true, 42, 0.3f}}});
    return songs;
}

}  // namespace

// Rendering waits until a recipe's `make` is called. Each lambda holds its own copy of the song,
// since the list from Songs is gone once this function returns.
std::vector<Recipe> MusicRecipes() {
    std::vector<Recipe> recipes;
    for (const Song& song : Songs()) {
        recipes.push_back({song.name, true, -18.0f, Loudness::Integrated, [song] {
                               Stereo s = RenderSong(song);
                               return Channels{std::move(s.left), std::move(s.right)};
                           }});
    }
    return recipes;
}

}  // namespace sfx
