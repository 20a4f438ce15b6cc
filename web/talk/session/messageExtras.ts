// The next message's extras: one photo or screenshot and one file, held by the conversation until a turn
// sends them, their names shown on the chip. Page thread.
import type { Conversation, FileContext, ImageAttachment } from "../turn";
import type { SessionEvents } from "./sessionEvents";
import type { TalkSnapshotStore } from "./talkSnapshot";

export class MessageExtras {
  constructor(
    private readonly conversation: Conversation,
    private readonly store: TalkSnapshotStore,
    events: SessionEvents,
  ) {
    events.on("attachmentsSent", () => this.sent());
  }

  /** A second photo or screenshot replaces the first. */
  attach(attachment: ImageAttachment | null): void {
    this.conversation.attachment = attachment;
    this.store.publish({ attachmentLabel: attachment?.label ?? null });
  }

  attachFile(file: FileContext | null): void {
    this.conversation.file = file;
    this.store.publish({ fileName: file?.name ?? null });
  }

  /** The chip's ×: the attachment and the file both go. */
  clear(): void {
    this.conversation.takeAttachments();
    this.sent();
  }

  /** A turn took them into its request. */
  sent(): void {
    this.store.publish({ attachmentLabel: null, fileName: null });
  }
}
