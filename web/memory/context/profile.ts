// The profile record: facts about the user as one JSON object of texts in metadata.
import { scheduleContextPush } from "./contextPush";
import { localStore } from "../store";
import { profileKey } from "./metadataKeys";
import { isRecord } from "../../decode";
import { storedJsonValue, writeStoredJson } from "../../storage";

export type Profile = Record<string, string>;

/** The object the text holds, or null for anything but a JSON object. */
export function profileFrom(text: string): Profile | null {
  const parsed = storedJsonValue(text, "profile: profileFrom");
  return isRecord(parsed) ? (parsed as Profile) : null;
}

export async function getProfile(): Promise<Profile> {
  return profileFrom(await localStore.getMeta(profileKey)) ?? {};
}

export function setProfile(profile: Profile): Promise<void> {
  return writeStoredJson(localStore, profileKey, profile);
}

export async function setProfileFact(key: string, value: string): Promise<void> {
  const profile = await getProfile();
  profile[key] = value;
  await setProfile(profile);
  await scheduleContextPush();
}
