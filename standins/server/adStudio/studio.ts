// The studio's library as every request sees it: seeded on first use, with the render runner's
// progress since the last look already applied.
import type { Services } from "../services";
import { takeId } from "../store/state";
import type { AdStudioState } from "./state";
import { advanceRenders } from "./renderJobs";
import { seededAdStudio } from "./seedLibrary";

export function studioOf(services: Services): AdStudioState {
  const now = services.clock.now();
  const studio = (services.state.adStudio ??= seededAdStudio(now));
  advanceRenders(studio, now, () => takeId(services.state, "ad"));
  return studio;
}
