// Resource numbers shared by the resource scripts and the backend.
#pragma once

#define PENNON_ICON_PROGRAM 1
#define PENNON_ICON_DISC 2
#define PENNON_ICON_MOVIE 3
