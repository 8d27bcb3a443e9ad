#!/bin/sh
# Stands in for a program of the disc: shows a note and waits for Enter.
printf 'Pruning Planner would start here (an example disc).\nPress Enter to close. '
read -r _
