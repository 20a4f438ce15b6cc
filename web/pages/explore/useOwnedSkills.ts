// The names of the person's skills, lower-cased as the wheel compares them, read from the profile's
// stored list each time the skills tab opens (the profile page may have changed it meanwhile).
import { useEffect, useState } from "react";
import { localStore } from "../../memory";
import { parseRecordList, textOf } from "../shared";
import { reportFailure } from "../../logging";

const kProfileSkillsKey = "profile_skills";

export function ownedSkillNames(stored: string): Set<string> {
  return new Set(
    parseRecordList(stored)
      .map((skill) => textOf(skill, "name").trim().toLowerCase())
      .filter((name) => name !== ""),
  );
}

export function useOwnedSkills(): ReadonlySet<string> {
  const [names, setNames] = useState<ReadonlySet<string>>(() => new Set());
  useEffect(() => {
    let isLive = true;
    localStore
      .getMeta(kProfileSkillsKey)
      .then((stored) => {
        if (isLive) setNames(ownedSkillNames(stored));
      })
      // Unreadable skills light none of the wheel; the wheel itself still works.
      .catch((error: unknown) => {
        reportFailure("useOwnedSkills: getMeta", error);
        if (isLive) setNames(new Set());
      });
    return () => {
      isLive = false;
    };
  }, []);
  return names;
}
