; VESALIST.COM: a VESA program of the VBE 1.2 kind, in NASM, as the libraries of that
; time work: it reads 4F00h's mode list, prints it, and sets 640x480 at 8 bits per
; pixel (101h) only when the list holds that number. It then asks 4F01h about the mode,
; sets it by number, fills the whole picture through the banked window at A000h with a
; pattern that differs on every line, reads it all back and counts the bytes that
; differ, reads the line length the BIOS reports (4F06h) and the CRTC's vertical total
; and display end, goes back to text mode 3 and prints what it found:
;   list: 0122 0123 ... 0101
;   101h: listed / not listed
;   info: 004F 640x480x8 pitch 640
;   set: 004F current 0101
;   drawn: 0 bytes differ
;   line: 640 bytes
;   crtc: 06=xx 07=xx 12=xx
; Build: nasm -f bin -o VESALIST.COM vesalist.asm

        org 100h

section .text
start:
        mov ax, 4F00h
        mov di, vbe_info
        mov dword [di], 'VBE2'
        int 10h
        mov dx, msg_list
        call print
        les si, [vbe_info + 0Eh]        ; VideoModePtr
.next_mode:
        mov ax, [es:si]
        cmp ax, 0FFFFh
        je .list_done
        cmp ax, 101h
        jne .other
        mov byte [listed], 1
.other:
        call print_space_hex
        add si, 2
        jmp .next_mode
.list_done:
        push ds
        pop es
        call newline
        cmp byte [listed], 0
        jne .found
        mov dx, msg_not_listed
        call print
        jmp exit
.found:
        mov dx, msg_listed
        call print

        mov ax, 4F01h
        mov cx, 101h
        mov di, mode_info
        int 10h
        push ax
        mov dx, msg_info
        call print
        pop ax
        call print_hex
        mov al, ' '
        call putc
        mov ax, [mode_info + 12h]       ; XResolution
        mov [width], ax
        call print_dec
        mov al, 'x'
        call putc
        mov ax, [mode_info + 14h]       ; YResolution
        mov [height], ax
        call print_dec
        mov al, 'x'
        call putc
        xor ah, ah
        mov al, [mode_info + 19h]       ; BitsPerPixel
        call print_dec
        mov dx, msg_pitch
        call print
        mov ax, [mode_info + 10h]       ; BytesPerScanLine
        mov [pitch], ax
        call print_dec
        call newline
        ; the window's granules per 64 KB bank
        mov ax, 64
        xor dx, dx
        mov cx, [mode_info + 04h]       ; WinGranularity, KB
        test cx, cx
        jz .no_granules
        div cx
.no_granules:
        mov [granules], ax

        mov ax, 4F02h
        mov bx, 101h
        int 10h
        mov [set_status], ax
        mov ax, 4F03h
        int 10h
        mov [current], bx

        mov byte [writing], 1
        call sweep
        mov byte [writing], 0
        call sweep

        mov ax, 4F06h
        mov bl, 01h
        int 10h
        mov [line_bytes], bx
        mov dx, 3D4h
        mov al, 06h
        call crtc_read
        mov [crtc06], al
        mov al, 07h
        call crtc_read
        mov [crtc07], al
        mov al, 12h
        call crtc_read
        mov [crtc12], al

        mov ax, 0003h
        int 10h
        mov dx, msg_set
        call print
        mov ax, [set_status]
        call print_hex
        mov dx, msg_current
        call print
        mov ax, [current]
        call print_hex
        call newline
        mov dx, msg_drawn
        call print
        mov ax, [differences]
        call print_dec
        mov dx, msg_differ
        call print
        mov dx, msg_line
        call print
        mov ax, [line_bytes]
        call print_dec
        mov dx, msg_bytes
        call print
        mov dx, msg_crtc
        call print
        mov al, [crtc06]
        call print_byte
        mov dx, msg_07
        call print
        mov al, [crtc07]
        call print_byte
        mov dx, msg_12
        call print
        mov al, [crtc12]
        call print_byte
        call newline
exit:
        mov ax, 4C00h
        int 21h

; One pass over the picture, line by line, in the window: writes the pattern or
; compares with it. The byte at (x, y) is x + 3y: each line is the one above moved by
; three pixels, so a line shown in another one's place, or a line length other than
; the pitch, shows as a difference.
sweep:
        mov ax, 0A000h
        mov es, ax
        xor di, di
        mov word [bank], 0
        call set_bank
        mov word [row], 0
.row:
        mov ax, [row]
        cmp ax, [height]
        jae .done
        mov bx, 3
        mul bx
        mov bl, al                      ; the line's first value
        xor cx, cx
.pixel:
        cmp cx, [width]
        jae .row_end
        mov al, bl
        add al, cl
        cmp byte [writing], 0
        je .compare
        mov [es:di], al
        jmp .advance
.compare:
        cmp [es:di], al
        je .advance
        inc word [differences]
.advance:
        inc cx
        inc di
        jnz .pixel
        inc word [bank]
        call set_bank
        jmp .pixel
.row_end:
        ; the rest of the line, up to the pitch, is not part of the picture
        mov ax, [pitch]
        sub ax, [width]
        add di, ax
        jnc .next_row
        inc word [bank]
        call set_bank
.next_row:
        inc word [row]
        jmp .row
.done:
        push ds
        pop es
        ret

set_bank:
        push ax
        push bx
        push dx
        mov ax, [bank]
        mul word [granules]
        mov dx, ax
        mov ax, 4F05h
        xor bx, bx
        int 10h
        pop dx
        pop bx
        pop ax
        ret

crtc_read:
        out dx, al
        inc dx
        in al, dx
        dec dx
        ret

print:
        mov ah, 09h
        int 21h
        ret

putc:
        push dx
        mov dl, al
        mov ah, 02h
        int 21h
        pop dx
        ret

newline:
        mov dx, msg_newline
        jmp print

print_space_hex:
        push ax
        mov al, ' '
        call putc
        pop ax
; AX as four hex digits
print_hex:
        push ax
        mov al, ah
        call print_byte
        pop ax
print_byte:
        push ax
        shr al, 4
        call print_digit
        pop ax
        and al, 0Fh
print_digit:
        add al, '0'
        cmp al, '9'
        jbe .decimal
        add al, 'A' - '9' - 1
.decimal:
        jmp putc

; AX in decimal
print_dec:
        mov bx, 10
        xor cx, cx
.divide:
        xor dx, dx
        div bx
        push dx
        inc cx
        test ax, ax
        jnz .divide
.digits:
        pop ax
        call print_digit
        loop .digits
        ret

section .data
msg_list        db 'list:$'
msg_listed      db '101h: listed', 13, 10, '$'
msg_not_listed  db '101h: not listed', 13, 10, '$'
msg_info        db 'info: $'
msg_pitch       db ' pitch $'
msg_set         db 'set: $'
msg_current     db ' current $'
msg_drawn       db 'drawn: $'
msg_differ      db ' bytes differ', 13, 10, '$'
msg_line        db 'line: $'
msg_bytes       db ' bytes', 13, 10, '$'
msg_crtc        db 'crtc: 06=$'
msg_07          db ' 07=$'
msg_12          db ' 12=$'
msg_newline     db 13, 10, '$'
listed          db 0
writing         db 0
differences     dw 0

section .bss
vbe_info        resb 512
mode_info       resb 256
width           resw 1
height          resw 1
pitch           resw 1
granules        resw 1
bank            resw 1
row             resw 1
set_status      resw 1
current         resw 1
line_bytes      resw 1
crtc06          resb 1
crtc07          resb 1
crtc12          resb 1
