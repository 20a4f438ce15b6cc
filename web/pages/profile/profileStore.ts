// The profile in the local store: read at opening, and each list change written as all four lists.
import { writeStoredJson } from "../../storage";
import { localStore, serialized } from "../../memory";
import { applyListChange, type ListChange } from "./listChange";
import {
  customSkillsKey,
  dismissedKey,
  emptyIdentity,
  emptyLists,
  entriesFrom,
  factsFrom,
  identityFrom,
  identityKey,
  listKeys,
  textsFrom,
  type Identity,
  type ListName,
  type ProfileLists,
} from "./profileRecords";
import { reportFailure } from "../../logging";

const learnedFactsKey = "profile";
// The first name onboarding asked for ("What should I call you?"), kept apart from the identity.
const onboardingNameKey = "user_name";
const listNames = Object.keys(listKeys) as ListName[];

export interface ProfileRest {
  lists: ProfileLists;
  facts: Record<string, string>;
  dismissed: string[];
}

/** The kept identity; while it has no name, the name given in onboarding stands in for it. */
export async function readIdentity(): Promise<Identity> {
  try {
    const identity = identityFrom(await localStore.getMeta(identityKey));
    if (identity.name !== "") return identity;
    const given = (await localStore.getMeta(onboardingNameKey)).trim();
    return given === "" ? identity : { ...identity, name: given };
  } catch (error) {
    reportFailure("profileStore: readIdentity", error);
    return emptyIdentity;
  }
}

async function readLists(): Promise<ProfileLists> {
  const texts = await Promise.all(listNames.map((name) => localStore.getMeta(listKeys[name])));
  return Object.fromEntries(listNames.map((name, index) => [name, entriesFrom(texts[index] ?? "")])) as unknown as ProfileLists;
}

/** The lists, the learned facts and the dismissed suggestions; a failed read leaves all empty. */
export async function readProfileRest(): Promise<ProfileRest> {
  try {
    const [lists, facts, dismissed] = await Promise.all([
      readLists(),
      localStore.getMeta(learnedFactsKey),
      localStore.getMeta(dismissedKey),
    ]);
    return { lists, facts: factsFrom(facts), dismissed: textsFrom(dismissed) };
  } catch (error) {
    reportFailure("profileStore: readProfileRest", error);
    return { lists: emptyLists, facts: {}, dismissed: [] };
  }
}

export async function writeIdentity(identity: Identity): Promise<void> {
  await writeStoredJson(localStore, identityKey, identity);
}

/**
 * Applies the change to the lists as stored now, not to the page's copy, so entries the context sync
 * brought in since the page opened survive; changes are written one after another. Answers the
 * lists as written.
 */
export const changeLists = serialized(async (change: ListChange): Promise<ProfileLists> => {
  const next = applyListChange(await readLists(), change);
  await Promise.all(listNames.map((name) => writeStoredJson(localStore, listKeys[name], next[name])));
  return next;
});

export async function writeDismissed(ids: readonly string[]): Promise<void> {
  await writeStoredJson(localStore, dismissedKey, ids);
}

/**
 * Adds the name to the reported custom skills; true when it was not there yet (any case). One at a
 * time, so two names added quickly cannot both read the list before either writes it.
 */
export const rememberCustomSkill = serialized(async (name: string): Promise<boolean> => {
  const known = textsFrom(await localStore.getMeta(customSkillsKey));
  if (known.some((entry) => entry.toLowerCase() === name.toLowerCase())) return false;
  await writeStoredJson(localStore, customSkillsKey, [...known, name]);
  return true;
});
