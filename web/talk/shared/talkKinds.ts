// The four voice states: written only by the talk session, read by the header, the tray and the orb.

export const voiceStates = ["idle", "listening", "thinking", "speaking"] as const;

export type VoiceState = (typeof voiceStates)[number];
