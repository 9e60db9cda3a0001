// The force envelopes of the girder envelope report .RY5 and of the torque envelope .AUB, read by
// column as their rows are laid out: every row's largest value at least its least, each envelope
// its own mirror image on a bridge that is its own mirror image end for end, and the envelopes
// of mirror girders alike on a deck that is its own mirror image across.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/process/testing/program_folder.h"

namespace examples {

// One envelope: its rows in file order (span positions for moments, nodes for the others, the
// points of the spans for the torque of .AUB), each the largest and the least value.
struct Envelope {
    std::string what;  // "stage 4 girder 2 moment"
    // Seen from the other end the quantity changes sign (shears, torques, shear flows), so
    // the largest at one row mirrors minus the least at the mirrored row.
    bool turns = false;
    std::vector<std::array<double, 2>> rows;
};

// The envelopes of a girder envelope report (its lines): per stage and girder the moment, the
// shear and the torque, or the left and the right shear flow.
std::vector<Envelope> report_envelopes(const std::vector<std::string>& lines);
// The envelope of the bridge's total torque of a torque envelope file.
Envelope torque_envelope(const std::vector<std::string>& lines);

// The rows whose largest value lies below their least, by number from 1.
std::vector<int> rows_out_of_order(const Envelope& e);

// How far the envelope is from its mirror image: the largest difference between a row and its
// mirrored row (row i against row n + 1 − i), relative to the largest magnitude of the envelope.
struct Mirror {
    double difference = 0;
    int row = 0;
};
Mirror mirror(const Envelope& e);

// How far the envelopes of mirror girders are apart on a deck that is its own mirror image
// across: girder i against girder n + 1 - i (n the highest girder number of the report) of the
// same stage, row by row, moments and shears alike, torques turned (the largest of one the least
// of the other, the sign turned); the largest difference relative to the largest magnitude of
// the pair, with the pair and the row. Shear flows, whose left and right change places, are
// left out.
struct MirrorGirders {
    double difference = 0;
    std::string what;
    int row = 0;
};
MirrorGirders mirror_girders(const std::vector<Envelope>& envelopes);

// The checks on the results of a project (`project` its folder in the program folder, a slash
// and its main name: "EXAMPLE/T01"): every row of every envelope of .RY5 and .AUB in order;
// when `mirrored`, every envelope within 1 % of its mirror image end for end; when `across`,
// the envelopes of mirror girders within 0.5 % of each other.
void expect_sound_envelopes(const process::testing::ProgramFolder& prog, const std::string& project, bool mirrored,
                            bool across = false);

}  // namespace examples
