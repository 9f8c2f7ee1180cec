#pragma once
// Many seeds of the progression run: the median seed's timeline, where the silver came from,
// and the economy's targets, each over every seed at its median and its unlucky tenth (the 10th
// percentile of a share, the 90th of a waiting time).
#include <vector>

#include "Progression.h"

namespace quillmere::balance {

struct ProgressionOptions {
    ProgressionPlan plan;
    int seeds = 200;
    bool check = false;
    int timelineMinutes = 180;  // how much of the median seed's timeline is printed
};

// Plays and prints; returns the exit status (1 when --check finds a target missed).
int RunProgression(const ProgressionOptions& o);

// The rank correlation (Spearman's, ties ranked by their mean) of two equally long series; 0
// for fewer than two values or a series without spread.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b);

// The value at quantile q (0..1) of the values, nearest rank; 0 for none.
double Quantile(std::vector<double> values, double q);

}  // namespace quillmere::balance
