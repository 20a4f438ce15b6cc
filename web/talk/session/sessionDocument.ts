// The document panel a reply writes into: started closed and empty, filled as the reply streams, opened,
// given the id the server saved it under, and closed by the user. A panel never started is left alone.
// Page thread.
import type { DocumentPanelHost } from "../turn";
import { LatestPerFrame } from "./latestPerFrame";
import type { DocumentPanel, TalkSnapshotStore } from "./talkSnapshot";

export class SessionDocument implements DocumentPanelHost {
  // The text streams in piece by piece; the panel is drawn with the newest once a frame.
  private readonly text = new LatestPerFrame<string>((text) => this.change({ text }));

  constructor(private readonly store: TalkSnapshotStore) {}

  startDocument(title: string, type: string): void {
    this.text.flush();
    this.store.publish({ document: { isOpen: false, title, type, text: "", savedId: null } });
  }

  showDocument(text: string): void {
    this.text.push(text);
  }

  openDocument(): void {
    this.text.flush();
    this.change({ isOpen: true });
  }

  documentSaved(savedId: string): void {
    this.text.flush();
    this.change({ savedId });
  }

  close(): void {
    this.text.flush();
    this.change({ isOpen: false });
  }

  private change(patch: Partial<DocumentPanel>): void {
    const { document } = this.store.current;
    if (document) this.store.publish({ document: { ...document, ...patch } });
  }
}
