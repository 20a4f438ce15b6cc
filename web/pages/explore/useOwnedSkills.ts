// The names of the person's skills, lower-cased as the wheel compares them, read from the profile's
// stored list each time the skills tab opens (the profile page may have changed it meanwhile).
import { localStore } from "../../memory";
import { parseRecordList, textOf, loadedOr, useLoad } from "../shared";

const kProfileSkillsKey = "profile_skills";
const kNoSkills: ReadonlySet<string> = new Set();

export function ownedSkillNames(stored: string): Set<string> {
  return new Set(
    parseRecordList(stored)
      .map((skill) => textOf(skill, "name").trim().toLowerCase())
      .filter((name) => name !== ""),
  );
}

export function useOwnedSkills(): ReadonlySet<string> {
  const { load } = useLoad(async (): Promise<ReadonlySet<string>> => ownedSkillNames(await localStore.getMeta(kProfileSkillsKey)), []);
  // Unreadable skills light none of the wheel; the wheel itself still works.
  return loadedOr(load, kNoSkills);
}
