#pragma once

namespace navlog {

// Positions as the library keeps them: decimal degrees, latitude north and
// longitude west positive.
struct LatLon {
  double latitude = 0;
  double longitude = 0;
};

// The initial great-circle course from one point to another, degrees true
// in [0, 360).
double InitialCourse(LatLon from, LatLon to);

// The great-circle distance between two points, nautical miles (60 to a
// degree of arc), in double precision down to the shortest leg.
double GreatCircleMiles(LatLon from, LatLon to);

// The point halfway along the great circle between two points.
LatLon Midpoint(LatLon from, LatLon to);

// The point a distance in nautical miles from a point along a great circle
// that starts on the true course given.
LatLon PointAlong(LatLon from, double true_course, double distance_nm);

// A course as a log shows it: whole degrees 001..360 (north is 360).
int WholeCourse(double degrees);

}  // namespace navlog
