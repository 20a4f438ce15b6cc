// The memory context: the profile and the persona addendum kept in metadata, and the context as it
// travels between devices (pushed after a change, pulled and merged, switched on or off by the user).
export { pullMemoryContext } from "./contextPull";
export { pushMemoryContext, scheduleContextPush } from "./contextPush";
export { memorySyncKey } from "./memorySyncSwitch";
export { getPersonaAddendum, setPersonaAddendum } from "./personaAddendum";
export { getProfile, type Profile, setProfile, setProfileFact } from "./profile";
export { useMemorySync } from "./useMemorySync";
