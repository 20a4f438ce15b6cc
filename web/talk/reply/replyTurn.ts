// One turn's reply: each event of the stream (or piece of the on-device model) becomes the text shown,
// the pieces spoken, the orb's body language, a document, or an action.
import { ANIMATION_NAMES, DataVizLayout } from "../../orb";
import { emotionColour } from "./emotionColors";
import type { OrbPatch } from "./orbState";
import type { ReplyEvent } from "./replyEvent";
import { stripReplyTags, type TagEffect } from "./replyTags";
import { ReplyText } from "./replyText";
import { readCachedShape, writeCachedShape, fetchShapePositions } from "../shapes";
import { reportDropped, reportFailure } from "../../logging";
import { openExternal } from "../../native";

const kChartPoints = 4000;

export interface ReplyTurnDeps {
  updateOrb(patch: OrbPatch): void;
  showReply(text: string): void;
  speakPiece(piece: string): void;
  /** The document panel takes this title and type and clears its text and saved id. */
  startDocument(title: string, type: string): void;
  showDocument(text: string): void;
  setProfileFact(key: string, value: unknown): Promise<void>;
  shapeCatalog: readonly unknown[];
  copyText?: (text: string) => Promise<void>;
  openLink?: (url: string) => void;
  fetchShape?: (name: string, catalog: readonly unknown[]) => Promise<number[] | null>;
  isAnimation?: (name: string) => boolean;
}

export interface ReplyDocument {
  title: string;
  type: string;
  /** As received, tags and all. */
  raw: string;
  /** Tags removed: what the panel shows and what is saved. */
  text: string;
}

export interface ReplyTurn {
  readonly replyText: string;
  /** Set once a "document_mode" action has arrived; text then fills the document only. */
  readonly document: ReplyDocument | null;
  processReplyText(piece: string): void;
  handleEvent(event: ReplyEvent): Promise<void>;
  /** The reply has ended: the held-back text is released and what is left unspoken is spoken. */
  end(): void;
}

function writeClipboard(text: string): Promise<void> {
  return navigator.clipboard.writeText(text);
}

export function createReplyTurn(deps: ReplyTurnDeps): ReplyTurn {
  const fetchShape = deps.fetchShape ?? fetchShapePositions;
  const reply = new ReplyText(deps.isAnimation ?? ((name) => ANIMATION_NAMES.has(name)));
  let document: ReplyDocument | null = null;

  // Shape fetches are not ordered: a later tag may be overtaken, and the last answer wins the orb.
  const showGeneratedShape = (name: string) => {
    const cached = readCachedShape(name);
    deps.updateOrb(
      cached
        ? { isDataViz: false, customPositions: cached, shape: name, shapeLoading: true }
        : { isDataViz: false, customPositions: null, shape: "sphere", shapeLoading: true },
    );
    fetchShape(name, deps.shapeCatalog)
      .then((positions) => {
        if (positions === null) return;
        deps.updateOrb({ customPositions: positions, shape: name });
        writeCachedShape(name, positions);
      })
      .catch(reportDropped("replyTurn: fetchShape"))
      .finally(() => deps.updateOrb({ shapeLoading: false }));
  };

  const apply = (effect: TagEffect) => {
    switch (effect.kind) {
      case "shape":
        deps.updateOrb({ isDataViz: false, customPositions: null, shape: effect.builtIn });
        break;
      case "generatedShape":
        showGeneratedShape(effect.name);
        break;
      case "emotion":
        deps.updateOrb({ colour: emotionColour(effect.name) });
        break;
      case "animation":
        deps.updateOrb({ animation: effect.name });
        break;
    }
  };

  const processReplyText = (piece: string) => {
    const step = reply.take(piece);
    step.effects.forEach(apply);
    deps.showReply(step.shown);
    if (step.speak !== null) deps.speakPiece(step.speak);
  };

  const runAction = (event: ReplyEvent) => {
    switch (event.action) {
      case "open_url":
        if (event.url !== undefined) (deps.openLink ?? openExternal)(event.url);
        break;
      case "copy_to_clipboard":
        if (event.content !== undefined) (deps.copyText ?? writeClipboard)(event.content).catch(reportDropped("replyTurn: runAction"));
        break;
      case "render_orb":
        if (event.spec !== undefined) {
          deps.updateOrb({ customPositions: DataVizLayout(event.spec, kChartPoints), shape: "data-viz", isDataViz: true });
        }
        break;
      case "document_mode":
        document = { title: event.title, type: event.docType, raw: "", text: "" };
        deps.startDocument(event.title, event.docType);
        break;
      case undefined:
        break;
    }
  };

  const handleEvent = async (event: ReplyEvent) => {
    try {
      if (event.error !== undefined) reportFailure("replyTurn: the server's reply", event.error);
      if (event.text !== undefined) {
        if (document) {
          document.raw += event.text;
          document.text = stripReplyTags(document.raw);
          deps.showDocument(document.text);
          return;
        }
        processReplyText(event.text);
      }
      runAction(event);
      for (const update of event.profileUpdates ?? []) await deps.setProfileFact(update.key, update.value);
    } catch (error) {
      reportFailure("replyTurn: handleEvent (event skipped)", error);
    }
  };

  return {
    get replyText() {
      return reply.text;
    },
    get document() {
      return document;
    },
    processReplyText,
    handleEvent,
    end() {
      const { shown, speak } = reply.finish();
      deps.showReply(shown);
      if (speak !== null) deps.speakPiece(speak);
    },
  };
}
