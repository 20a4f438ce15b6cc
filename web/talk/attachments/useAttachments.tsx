// The toolbar's photo, screen and file buttons: what they capture or read is attached to the next
// message. Phones and tablets take photos through their image input; the desktop app picks files in
// the desktop's own dialog; a browser uses its file input. Every failure (a cancel too) is silent.
import { useRef, type ChangeEvent, type ReactNode } from "react";
import { isDesktopNativeHost, isPhoneOrTabletAgent } from "../../platform";
import { kBrowserFileAccept, pickNativeFile, readBrowserFile } from "./attachedFile";
import { browserStill, imageFileAttachment } from "./browserStill";
import { captureStill, kCameraStill, kScreenStill } from "./stillCapture";
import type { TalkSession } from "../session";
import { bestEffort } from "../../logging";

function takenFile(event: ChangeEvent<HTMLInputElement>): File | null {
  const file = event.target.files?.[0] ?? null;
  // The same file chosen again must fire a change.
  event.target.value = "";
  return file;
}

export function useAttachments(session: TalkSession | null): {
  inputs: ReactNode;
  photo: () => void;
  shareScreen: () => void;
  attachFile: () => void;
} {
  const imageInput = useRef<HTMLInputElement>(null);
  const fileInput = useRef<HTMLInputElement>(null);

  const photo = () => {
    if (!session) return;
    if (isPhoneOrTabletAgent()) {
      imageInput.current?.click();
      return;
    }
    bestEffort(
      captureStill(browserStill("camera"), kCameraStill).then((base64) =>
        session.attach({ base64, mimeType: "image/jpeg", label: "Photo" }),
      ),
      "useAttachments: captureStill",
    );
  };

  const shareScreen = () => {
    if (!session) return;
    bestEffort(
      captureStill(browserStill("screen"), kScreenStill).then((base64) =>
        session.attach({ base64, mimeType: "image/jpeg", label: "Screenshot" }),
      ),
      "useAttachments: captureStill",
    );
  };

  const attachFile = () => {
    if (!session) return;
    if (!isDesktopNativeHost()) {
      fileInput.current?.click();
      return;
    }
    bestEffort(
      pickNativeFile().then((file) => {
        if (file) session.attachFile(file);
      }),
      "useAttachments: pickNativeFile",
    );
  };

  const onImage = (event: ChangeEvent<HTMLInputElement>) => {
    const file = takenFile(event);
    if (file && session) bestEffort(imageFileAttachment(file).then((attachment) => session.attach(attachment)), "useAttachments: imageFileAttachment");
  };
  const onFile = (event: ChangeEvent<HTMLInputElement>) => {
    const file = takenFile(event);
    if (file && session) bestEffort(readBrowserFile(file).then((context) => session.attachFile(context)), "useAttachments: readBrowserFile");
  };

  const inputs = (
    <>
      <input ref={imageInput} type="file" accept="image/*" hidden onChange={onImage} data-testid="talk-image-input" />
      <input ref={fileInput} type="file" accept={kBrowserFileAccept} hidden onChange={onFile} data-testid="talk-file-input" />
    </>
  );
  return { inputs, photo, shareScreen, attachFile };
}
