// One conversational turn: the history, memory, recall, profile and desktop context gathered into a
// talk request, sent to the server (or given to the on-device model), the reply read, and the turn
// finished. Each turn has a number; an interrupt or a newer turn makes it stale, and a stale turn takes
// no further step. Page thread.
import { getAccessToken } from "../../api";
import { getSessionId } from "../../analytics";
import {
  buildPatternContext,
  getProfile,
  holdAccount,
  isSignedInAs,
  localStore,
  recallFor,
  setProfileFact,
  type Profile,
} from "../../memory";
import { isNativeHost } from "../../native";
import type { AudioEngine } from "../speech";
import { finishTurn, type DocumentPanelHost } from "./afterTurn";
import type { Conversation } from "./conversation";
import { localModelOf, talkRoute } from "../inference";
import type { OrbPatch, OrbState, ReplyEvent } from "../reply";
import { kMaxReplyLength, kMaxReplyMs, readReplyStream } from "../reply";
import { createReplyTurn, type ReplyTurn } from "../reply";
import { createSpeechQueue } from "../speech";
import { speechMode } from "../speech";
import { turnFailureMessage } from "./streamFailure";
import type { TalkError, TurnFailureMessage } from "../shared/talkKinds";
import { sendTalkRequest } from "./talkEndpoint";
import { buildTalkRequest, memoryContextOf, semanticContextOf, type ChatMessage } from "./talkRequest";
import { browserTimers, type Timers } from "../shared/timers";
import type { VoiceState } from "../shared/talkKinds";
import { pageLog, reportDropped, reportFailure } from "../../logging";

const kRecentTurns = 6;

/** What the on-device model is told besides the conversation. */
export interface LocalSystemContext {
  profile: Profile;
  memoryContext: string;
  semanticContext: string;
  patternContext: string;
  language: string;
}

export type ChatLocal = (
  modelId: string,
  messages: ChatMessage[],
  options: { signal: AbortSignal; system: LocalSystemContext },
) => AsyncIterable<string>;

export interface TurnHost {
  /** The document panel a reply writes into. */
  readonly panel: DocumentPanelHost;
  readonly conversation: Conversation;
  readonly amplitude: { current: number };
  readonly volume: { current: number };
  readonly languageTag: string;
  engine(): AudioEngine | null;
  setVoiceState(state: VoiceState): void;
  showError(error: TalkError | null): void;
  /** Cancels the detector's frame and end timers; a recording in progress is stopped and dropped. */
  cancelDetector(): void;
  showReply(text: string): void;
  /** The next message's attachment and file went with this turn; their chip goes. */
  attachmentsTaken(): void;
  orb(): OrbState;
  updateOrb(patch: OrbPatch): void;
  /** After the voice has finished: back to "idle", or to listening in a voice session. */
  endTurn(isCurrent: () => boolean): Promise<void>;
}

export interface TurnOptions {
  /** The effective inference mode, read at every turn. */
  inferenceMode: () => string;
  /** The on-device model; without one, a local mode's turn fails. */
  chatLocal?: ChatLocal;
  timers?: Timers;
}

type Outcome = { kind: "ended" } | { kind: "cut" } | { kind: "interrupted" } | { kind: "failed"; message: TurnFailureMessage };

interface TurnContext {
  text: string;
  history: ChatMessage[];
  profile: Profile;
  patternContext: string;
  memoryContext: string;
  semanticContext: string;
  reply: ReplyTurn;
  abort: AbortController;
}

function browserLanguage(fallback: string): string {
  return globalThis.navigator?.language || fallback;
}

function factText(value: unknown): string {
  return typeof value === "string" ? value : JSON.stringify(value);
}

/** Keep-alives and events without words are not speaking: the state waits for something to say. */
function bringsText(event: ReplyEvent): boolean {
  return event.text !== undefined && event.text !== "";
}

function failedBy(error: unknown): Outcome {
  reportFailure("askTurn: ask (network, stream or parse)", error);
  return { kind: "failed", message: turnFailureMessage(error) };
}

export class Turns {
  private number = 0;
  private abort: AbortController | null = null;
  private speechAbort: AbortController | null = null;
  private readonly timers: Timers;

  constructor(
    private readonly host: TurnHost,
    private readonly options: TurnOptions,
  ) {
    this.timers = options.timers ?? browserTimers;
  }

  /** Stops the turn in progress where it stands: its stream and its voice end, and nothing follows. */
  interrupt(): void {
    this.number += 1;
    this.abort?.abort();
    this.speechAbort?.abort();
  }

  /** Returns when the turn is over; handles its own failures. */
  async ask(text: string): Promise<void> {
    pageLog.info("ask", text.length);
    const { host } = this;
    const conversation = host.conversation;
    if (text.trim() === "") {
      host.setVoiceState("listening");
      return;
    }
    const turn = ++this.number;
    const isCurrent = () => turn === this.number;
    // Taken before anything is awaited: the turn is this account's however its session fares.
    const holding = holdAccount();
    host.setVoiceState("thinking");
    host.showError(null);
    host.cancelDetector();
    host.showReply("");
    conversation.lastAsked = text;
    if (host.orb().isDataViz) host.updateOrb({ isDataViz: false, customPositions: null, shape: "sphere" });
    conversation.history.push({ role: "user", content: text });

    const [account, turns, patternContext] = await Promise.all([
      holding,
      localStore.recentTurns(kRecentTurns).catch(reportDropped("askTurn: recentTurns", [])),
      buildPatternContext().catch(reportDropped("askTurn: buildPatternContext", "")),
    ]);
    // A turn whose texts cannot be opened would read as an empty exchange.
    const memoryContext = memoryContextOf(turns.filter((stored) => !stored.unreadable));
    const semanticContext = semanticContextOf(await recallFor(text));
    const profile = await getProfile().catch(reportDropped("askTurn: getProfile", {}));
    if (!isCurrent()) return;

    const speechAbort = new AbortController();
    this.speechAbort = speechAbort;
    const speech = createSpeechQueue({
      mode: speechMode(),
      signal: speechAbort.signal,
      languageTag: host.languageTag,
      engine: host.engine(),
      onAmplitude: (level) => {
        host.amplitude.current = level;
      },
      volume: host.volume,
    });
    const reply = createReplyTurn({
      updateOrb: (patch) => host.updateOrb(patch),
      showReply: (shown) => host.showReply(shown),
      speakPiece: (piece) => speech.speakPiece(piece),
      startDocument: (title, type) => host.panel.startDocument(title, type),
      showDocument: (document) => host.panel.showDocument(document),
      // A fact the reply tells after the session ended would land with whoever is signed in by then.
      setProfileFact: (key, value) =>
        isSignedInAs(account) ? setProfileFact(key, factText(value)) : Promise.resolve(),
      shapeCatalog: conversation.shapeCatalog,
    });
    const { attachment, file } = conversation.takeAttachments();
    if (attachment || file) host.attachmentsTaken();
    this.abort?.abort();
    const abort = new AbortController();
    this.abort = abort;

    const context: TurnContext = {
      text,
      history: [...conversation.history],
      profile,
      patternContext,
      memoryContext,
      semanticContext,
      reply,
      abort,
    };
    const modelId = localModelOf(this.options.inferenceMode());
    const outcome =
      modelId === null
        ? await this.onServer(context, attachment, file, isCurrent)
        : await this.onDevice(modelId, context);
    if (!isCurrent() || outcome.kind === "interrupted") return;
    if (outcome.kind === "failed") {
      conversation.history.pop();
      host.showError({ key: outcome.message });
      host.setVoiceState("idle");
      return;
    }
    await finishTurn({ conversation, reply, userText: text, sessionId: getSessionId(), panel: host.panel, account });
    if (outcome.kind === "cut" && isCurrent()) host.showError({ key: "replyCut" });
    await speech.finished();
    if (isCurrent()) await host.endTurn(isCurrent);
  }

  private async onServer(
    turn: TurnContext,
    attachment: Conversation["attachment"],
    file: Conversation["file"],
    isCurrent: () => boolean,
  ): Promise<Outcome> {
    const { conversation } = this.host;
    const route = talkRoute(this.options.inferenceMode(), getAccessToken() !== null);
    const desktop = await conversation.desktop.forRequest();
    if (!isCurrent()) return { kind: "interrupted" };
    const request = buildTalkRequest({
      provider: route.provider,
      model: route.model,
      history: turn.history,
      profile: turn.profile,
      patternContext: turn.patternContext,
      memoryContext: turn.memoryContext,
      semanticContext: turn.semanticContext,
      userVoiceEmotion: conversation.voiceEmotion,
      sessionId: getSessionId(),
      shapeCatalog: conversation.shapeCatalog,
      documentTitles: conversation.documentTitles,
      desktop,
      userText: turn.text,
      isNativeShell: isNativeHost(),
      userLanguage: browserLanguage("en"),
      attachment,
      file,
      meetingTranscript: conversation.meetingTranscript,
    });
    const answer = await sendTalkRequest(request, route, { abort: turn.abort, timers: this.timers });
    if (answer.kind === "interrupted") return answer;
    if (answer.kind === "stalled") return { kind: "failed", message: "tookTooLong" };
    if (answer.kind === "failed") return failedBy(answer.error);
    const { endpoint, response } = answer;
    if (!response.ok) {
      const body = await response.text().catch(reportDropped("askTurn: text", ""));
      reportFailure(`askTurn: ${endpoint}`, `status ${response.status}: ${body.slice(0, 300)}`);
      return { kind: "failed", message: "somethingWrong" };
    }
    let isSpeaking = false;
    const streamed = await readReplyStream({
      body: response.body,
      endpoint,
      abort: turn.abort,
      onEvent: (event) => {
        if (!isSpeaking && bringsText(event)) {
          isSpeaking = true;
          this.host.setVoiceState("speaking");
        }
        return turn.reply.handleEvent(event);
      },
      timers: this.timers,
    });
    if (streamed.kind === "stalled") return { kind: "failed", message: "tookTooLong" };
    if (streamed.kind === "failed") return failedBy(streamed.error);
    if (streamed.kind === "cut") return { kind: "cut" };
    return streamed;
  }

  /** No desktop context, attachment, file or transcript goes to the on-device model. */
  private async onDevice(modelId: string, turn: TurnContext): Promise<Outcome> {
    const { chatLocal } = this.options;
    if (!chatLocal) {
      reportFailure("askTurn: onDevice", `no on-device model in this build for ${modelId}`);
      return { kind: "failed", message: "somethingWrong" };
    }
    this.host.setVoiceState("speaking");
    const { signal } = turn.abort;
    const system: LocalSystemContext = {
      profile: turn.profile,
      memoryContext: turn.memoryContext,
      semanticContext: turn.semanticContext,
      patternContext: turn.patternContext,
      language: browserLanguage("en"),
    };
    // The same bounds as a streamed reply: past them the model is let go and the reply cut where it stands.
    let received = 0;
    let isCut = false;
    const endOfTime = this.timers.setTimeout(() => (isCut = true), kMaxReplyMs);
    try {
      for await (const piece of chatLocal(modelId, turn.history, { signal, system })) {
        if (signal.aborted || isCut) break;
        received += piece.length;
        if (received > kMaxReplyLength) {
          isCut = true;
          break;
        }
        turn.reply.processReplyText(piece);
      }
    } catch (error) {
      if (!signal.aborted) return failedBy(error);
    } finally {
      this.timers.clearTimeout(endOfTime);
    }
    if (signal.aborted) return { kind: "interrupted" };
    return isCut ? { kind: "cut" } : { kind: "ended" };
  }
}
