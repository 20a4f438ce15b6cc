// The pattern context of the prompts: when the user usually talks, the most connected topics and
// people, and the persona addendum, in one line.
import { localStore } from "../store";
import { getPersonaAddendum } from "../context";
import { reportDropped } from "../../logging";

const searchedTurns = 200;
const turnsForTimeOfDay = 5;
const topicsRead = 8;
const topicsNamed = 5;

function partOfDay(hour: number): string {
  if (hour >= 5 && hour <= 11) return "morning";
  if (hour >= 12 && hour <= 16) return "afternoon";
  if (hour >= 17 && hour <= 20) return "evening";
  return "night";
}

async function timeOfDaySentence(): Promise<string | null> {
  const turns = await localStore.newestTurns(searchedTurns);
  if (turns.length < turnsForTimeOfDay) return null;
  const perHour = new Array<number>(24).fill(0);
  for (const turn of turns) perHour[new Date(turn.createdAt).getHours()]! += 1;
  // The first hour with the most turns: ties go to the earliest hour.
  const busiest = perHour.indexOf(Math.max(...perHour));
  return `The user most often talks to Quvo in the ${partOfDay(busiest)}.`;
}

async function topicsSentence(): Promise<string | null> {
  const top = await localStore.topEntities(topicsRead);
  if (top.length === 0) return null;
  return `Recurring topics and people: ${top.slice(0, topicsNamed).map((entity) => entity.name).join(", ")}.`;
}

/** Possibly empty; a part that cannot be read is left out. */
export async function buildPatternContext(): Promise<string> {
  const [timeOfDay, topics, addendum] = await Promise.all([
    timeOfDaySentence().catch(reportDropped("patternContext: timeOfDaySentence", null)),
    topicsSentence().catch(reportDropped("patternContext: topicsSentence", null)),
    getPersonaAddendum().catch(reportDropped("patternContext: getPersonaAddendum", "")),
  ]);
  return [timeOfDay, topics, addendum.trim()].filter((part) => part !== null && part !== "").join(" ");
}
