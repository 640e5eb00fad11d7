// The options are lumivex-cli's, named in camelCase: maxLength is --max-length.
export interface FadeOptions {
  /** The colours the characters run through, "FF0033" or "#FF0033" each. */
  colors?: string[] | string;
  /** One of the 63 preset colour runs (1 to 63). */
  preset?: number;
  /** An 18-colour wave: "yellow", "red", "grey", "blue" or "green". */
  palette?: string;
  /** One of the seven two-tone patterns (1 to 7). */
  twoTone?: number;
  /** Lift and lower the characters in turn. */
  wavy?: boolean;
  /** The wave alone, without colours. */
  wavyText?: boolean;
  /** "normal", "bold", "italic", "underline" or "strike". */
  style?: string;
  /** The chat's colour language: "chat", "html", "bbcode", "irc", "irc-hex", "minimessage",
   * "minecraft", "minecraft-section", "discord", "ansi", "ansi-256". */
  format?: string;
  /** "rgb", "oklab" or "oklch". */
  blend?: string;
  /** With blend "oklch": "shorter" or "longer". */
  hue?: string;
  /** Fit the written line into this many of the chat's units (Minecraft: UTF-16 code
   * units; Discord, forums: code points; IRC: bytes of the relayed line). */
  maxLength?: number;
  /** Fit the written line into this many bytes of UTF-8. */
  maxBytes?: number;
  /** Over the limit: several lines, each within it, instead of wider colour spans. */
  split?: boolean;
  /** Where the fade's ends fall: "exact" or "classic". */
  ends?: string;
  /** IRC: the sender's nick!user@host and the channel, as the relayed line counts them. */
  ircPrefix?: string;
  ircChannel?: string;
  /** Tabs become spaces up to the next multiple of this. */
  tabSize?: number;
  /** Any other option of the command line, by its camelCase name. */
  [option: string]: string | number | boolean | string[] | undefined;
}

export interface FadeRun {
  /** The lines as lumivex-cli prints them, without their line ends. */
  lines: string[];
  /** What lumivex-cli says on standard error beside them (a widened line, ...). */
  notes: string[];
}

/** A run of characters that look alike as the chat shows them. */
export interface LookRun {
  text: string;
  /** 0xRRGGBB, or -1: the chat's own colour. */
  color: number;
  /** Bits: 1 bold, 2 italic, 4 underline, 8 strike, 16 raised, 32 lowered. */
  style: number;
}

export interface FadeRunWithLooks extends FadeRun {
  looks: LookRun[];
  /** The longest written line's length as maxLength counts it, in the chat's unit. */
  length: number;
  /** That unit: "characters", "code points", "UTF-16 code units" or "bytes". */
  unit: string;
}

export interface Fader {
  /** The faded line(s) of the text; throws an Error with lumivex-cli's message (and
   * `notes`, what it said before it). */
  fade(text: string, options?: FadeOptions): string[];
  /** The announcement markup of the text. */
  announce(text: string, options?: FadeOptions): string[];
  /** A command ("fade" or "announce") with its notes. */
  run(command: 'fade' | 'announce', text: string, options?: FadeOptions): FadeRun;
  run(command: 'fade' | 'announce', text: string, options: FadeOptions | undefined,
      looks: true): FadeRunWithLooks;
}

/** Loads the WebAssembly module (once). */
export function load(): Promise<Fader>;
