#pragma once

namespace planner {

// The plane approximation used to compare and rank nearby points, in
// nautical miles. The cosine factor is fixed for every latitude.
float FlatDistance(float lat1, float lon1, float lat2, float lon2);

// The great-circle distance in nautical miles, for distances shown to the
// pilot. Note the order: longitude before latitude for each point.
float GreatCircleDistance(float lon1, float lat1, float lon2, float lat2);

}  // namespace planner
