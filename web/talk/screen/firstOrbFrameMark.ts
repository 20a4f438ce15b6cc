// The performance mark of the talk screen's first orb frame; the start-up benchmark reads it.
export const kFirstOrbFrameMark = "quvo:talk-first-orb-frame";
