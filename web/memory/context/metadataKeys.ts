// Metadata keys that more than one memory module reads or writes.

export const profileKey = "profile";
export const personaAddendumKey = "persona_addendum";
