// The named events by which the parts of a talk session hear of one another, so that no part holds a
// part it does not own: push-to-talk says it holds the words, a turn says it is asked, the listening
// control says the person interrupted, and whoever cares listens. Listeners run at once, in the order
// they were added. Page thread.

export interface SessionEventMap {
  /** Push-to-talk records the words with a recorder of its own (true) or has let go of them (false). */
  pushToTalkHeld: boolean;
  /** A turn is asked: the detector stops hearing until the session listens again. */
  turnAsked: null;
  /** The next message's attachment and file went with the turn asked. */
  attachmentsSent: null;
  /** The person stopped the assistant: the turn's stream and voice end. */
  interrupted: null;
}

type Listener<Name extends keyof SessionEventMap> = (value: SessionEventMap[Name]) => void;
/** A listener of one of the events, whichever. */
type AnyListener = (value: never) => void;

export class SessionEvents {
  private readonly listeners: Partial<Record<keyof SessionEventMap, AnyListener[]>> = {};

  on<Name extends keyof SessionEventMap>(name: Name, listener: Listener<Name>): void {
    (this.listeners[name] ??= [] as AnyListener[]).push(listener);
  }

  emit<Name extends keyof SessionEventMap>(name: Name, value: SessionEventMap[Name]): void {
    for (const listener of this.listeners[name] ?? []) (listener as Listener<Name>)(value);
  }
}
